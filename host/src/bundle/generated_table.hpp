#pragma once
// Implemented by the file that the build generates from dist/ (see host/tools/embed_bundle.cpp).

#include <span>

#include "bundle/bundle.hpp"

namespace hinova::host::bundle::generated {

// Every asset, sorted by name.
std::span<const Asset> assets();

}  // namespace hinova::host::bundle::generated
