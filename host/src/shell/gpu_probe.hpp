#pragma once
// Whether the machine has a GPU the web engine can draw with: a DRM render node ("renderD128"…)
// in `dri`. Without one (a virtual machine, a computer without a graphics driver) WebKit's
// accelerated path composites every frame through Mesa's software GL, which at 1920 × 1080 is far
// slower and heavier than painting on the CPU: measured with a control window and four outputs on
// such a machine, slide changes reached the audience output after 1.5 s at p95 instead of 26 ms,
// and the process tree held 1.0 GiB instead of 0.57 GiB. Reads one folder; any thread.

#include <filesystem>
#include <string>
#include <system_error>

namespace hinova::host::shell {

inline bool has_gpu_render_node(const std::filesystem::path& dri = "/dev/dri") {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(dri, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

}  // namespace hinova::host::shell
