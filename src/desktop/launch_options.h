#pragma once

#include <filesystem>
#include <optional>

#include "app/prelude.h"

namespace quorvamel {

/// Reads a window size such as "1136x640"; nothing for one that no window can have.
std::optional<Size> parseWindowSize(std::string_view text);

/// The folder "assets" beside the running program.
std::filesystem::path defaultAssetFolder();

}  // namespace quorvamel
