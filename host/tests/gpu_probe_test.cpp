#include "shell/gpu_probe.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_folder.hpp"

namespace hinova::host::shell {
namespace {

using testing::TempFolder;

// A card node alone (a display controller without a render engine) or no folder at all is not a
// GPU; only a render node is.
TEST(GpuProbe, OnlyARenderNodeCountsAsAGpu) {
  TempFolder dri;
  EXPECT_FALSE(has_gpu_render_node(dri / "missing"));
  EXPECT_FALSE(has_gpu_render_node(dri.path()));
  std::ofstream(dri / "card0").put('\0');
  EXPECT_FALSE(has_gpu_render_node(dri.path()));
  std::ofstream(dri / "renderD128").put('\0');
  EXPECT_TRUE(has_gpu_render_node(dri.path()));
}

}  // namespace
}  // namespace hinova::host::shell
