#include "desktop/launch_options.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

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
FolderLock::FolderLock(const fs::path& folder) {
    if (folder.empty()) return;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error(fmt::format(
            "the progress in {} is in use by another copy of the game", folder.string()));
    }
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace quorvamel
