#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/prelude.h"

namespace quorvamel {

/// Reads a whole number written in decimal digits alone; nothing for any other text, or for one
/// outside the bounds.
std::optional<long> parseWholeNumber(std::string_view text, long lowest, long highest);

/// Reads a window size such as "1136x640"; nothing for one that no window can have.
std::optional<Size> parseWindowSize(std::string_view text);

/// The folder "assets" beside the running program.
std::filesystem::path defaultAssetFolder();

/// Keeps a second copy of the game from playing on the same progress while it lives.
class FolderLock {
public:
    /// Throws if another copy holds the folder. Where no lock can be had, it says so and keeps no
    /// progress there. An empty path locks nothing.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Where progress may be kept: the folder if it is locked, else nothing, which keeps it in
    /// memory.
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::vector<int> descriptors_;
};

}  // namespace quorvamel
