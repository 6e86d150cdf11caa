#include "desktop/launch_options.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>
#include <vector>

namespace quorvamel {
namespace {

namespace fs = std::filesystem;

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

std::optional<float> parseSide(std::string_view text) {
    const auto side = parseWholeNumber(text, kShortestSide, kLongestSide);
    if (!side) return std::nullopt;
    return static_cast<float>(*side);
}

// A file of its own can be had in a folder that may be written but not listed, and opened in one
// that another may write to; the folder itself, where no file can be made. Each copy takes both
// where it can, so that two copies meet whichever one each of them could have. Never blocks, even
// on a pipe.
std::vector<int> openLockables(const fs::path& folder) {
    std::vector<int> descriptors;
    const std::string file = (folder / "progress.lock").string();
    for (const int mode : {O_RDWR | O_CREAT, O_RDONLY}) {
        const int descriptor = open(file.c_str(), mode | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (descriptor >= 0) {
            descriptors.push_back(descriptor);
            break;
        }
    }
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) descriptors.push_back(descriptor);
    return descriptors;
}

// Answers 0 where at least one is locked, EWOULDBLOCK where another copy holds any, else why none
// could be.
int lockEach(const std::vector<int>& descriptors) {
    int reason = descriptors.empty() ? errno : 0;
    bool locked = false;
    for (const int descriptor : descriptors) {
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            locked = true;
        } else if ((reason = errno) == EWOULDBLOCK) {
            return reason;
        }
    }
    return locked ? 0 : reason;
}

}  // namespace

std::optional<long> parseWholeNumber(std::string_view text, long lowest, long highest) {
    long number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.starts_with('-') || error != std::errc{} || stop != end) return std::nullopt;
    if (number < lowest || number > highest) return std::nullopt;
    return number;
}

std::optional<Size> parseWindowSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

fs::path defaultAssetFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

// The lock goes with the process, however it ends.
FolderLock::FolderLock(const fs::path& folder) : folder_(folder) {
    if (folder.empty()) return;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    descriptors_ = openLockables(folder);
    const int reason = lockEach(descriptors_);
    if (reason == 0) return;
    if (reason == EWOULDBLOCK) {
        for (const int descriptor : std::exchange(descriptors_, {})) close(descriptor);
        throw std::runtime_error(fmt::format(
            "the progress in {} is in use by another copy of the game", folder.string()));
    }
    logWarning(fmt::format("the progress in {} cannot be locked ({}); it is not kept",
                           folder.string(), std::strerror(reason)));
    folder_.clear();
}

FolderLock::~FolderLock() {
    for (const int descriptor : descriptors_) close(descriptor);
}

}  // namespace quorvamel
