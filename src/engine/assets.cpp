#include "engine/assets.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

// Large enough to be picked up, so that a level can be finished without one of its pictures; for
// one that the bake did not record.
constexpr Size kStandInSize{64, 64};
constexpr std::uint32_t kLargestSide = 8192;
constexpr std::string_view kSizeList = "picture-sizes.txt";

bool isSide(double side) {
    return side >= 1 && side <= kLargestSide;
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// Deflate packs at most 1032 bytes into one, and a row takes at least a filter byte and a bit for
// each pixel: a smaller file cannot hold the pixels that its header claims.
bool couldHold(std::uintmax_t bytes, std::uint32_t width, std::uint32_t height) {
    constexpr std::uintmax_t kBestPacking = 1032;
    return bytes * kBestPacking >= std::uintmax_t{height} * (1 + (width + 7) / 8);
}

std::optional<Size> readPngSize(const std::filesystem::path& path) {
    AssetFile file(path);
    const std::string header = file.read(24);
    if (header.size() < 24 || !header.starts_with("\x89PNG")) return std::nullopt;
    const std::uint32_t width = bigEndian(header.substr(16, 4));
    const std::uint32_t height = bigEndian(header.substr(20, 4));
    if (std::min(width, height) == 0 || std::max(width, height) > kLargestSide) return std::nullopt;
    if (!couldHold(file.size(), width, height)) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

// A width, a height and a file name, which may hold spaces.
void readSizeLine(const std::string& line, std::map<std::string, Size, std::less<>>& sizes) {
    std::istringstream words(line);
    double width = 0, height = 0;
    std::string name;
    if (words >> width >> height && words.get() == ' ' && std::getline(words, name) &&
        isSide(width) && isSide(height)) {
        sizes[name] = {static_cast<float>(width), static_cast<float>(height)};
    }
}

std::map<std::string, Size, std::less<>> readSizeList(const std::filesystem::path& path) {
    // A few bytes for each of some thousand pictures; what is past this is no list.
    constexpr std::uintmax_t kLargest = 1 << 22;
    AssetFile file(path);
    std::istringstream lines(file.read(kLargest));
    std::map<std::string, Size, std::less<>> sizes;
    for (std::string line; std::getline(lines, line);) readSizeLine(line, sizes);
    return sizes;
}

}  // namespace

// Opening without waiting lets a pipe with no writer, or a device, be refused by what it is.
AssetFile::AssetFile(const std::filesystem::path& file, std::uintmax_t largest)
    : descriptor_(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
    struct stat status {};
    if (descriptor_ >= 0 && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) <= largest) {
        size_ = static_cast<std::uintmax_t>(status.st_size);
        fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK);
    } else if (descriptor_ >= 0) {
        close(std::exchange(descriptor_, -1));
    }
}

AssetFile::~AssetFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::string AssetFile::read(std::uintmax_t most) {
    std::string bytes(isOpen() ? std::min(most, size_) : 0, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(descriptor_, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

std::FILE* AssetFile::intoStream() {
    std::FILE* stream = isOpen() ? fdopen(descriptor_, "rb") : nullptr;
    if (stream) descriptor_ = -1;
    return stream;
}

Picture::Picture(Assets& assets, std::string name) : assets_(assets), name_(std::move(name)) {
    const auto size = readPngSize(assets_.path(name_));
    size_ = size ? *size : assets_.sizeInPlaceOf(name_);
    settled_ = !size;
    if (!size) assets_.reportUnusable(name_);
}

const Texture* Picture::texture() {
    if (!settled_) {
        settled_ = true;
        texture_ = assets_.renderer_.loadPicture(assets_.path(name_), size_);
        if (!texture_) {
            // Its header may have claimed any size up to the largest; the bake's record is sure.
            size_ = assets_.sizeInPlaceOf(name_);
            assets_.reportUnusable(name_);
        }
    }
    return texture_.get();
}

Assets::Assets(std::filesystem::path folder, Renderer& renderer)
    : folder_(std::move(folder)), renderer_(renderer) {}

std::shared_ptr<Picture> Assets::picture(std::string_view name) {
    Entry& entry = pictures_[std::string(name)];
    entry.cached = entry.inUse.lock();
    if (!entry.cached) entry.cached = std::make_shared<Picture>(*this, std::string(name));
    entry.inUse = entry.cached;
    return entry.cached;
}

void Assets::releasePictures() {
    for (auto& [name, entry] : pictures_) entry.cached.reset();
    std::erase_if(pictures_, [](const auto& item) { return item.second.inUse.expired(); });
}

void Assets::reportUnusable(std::string_view name) {
    if (unusable_.emplace(name).second) logWarning(fmt::format("{} is missing or damaged", name));
}

Size Assets::sizeInPlaceOf(std::string_view name) {
    if (!recordedSizes_) recordedSizes_ = readSizeList(path(kSizeList));
    const auto found = recordedSizes_->find(name);
    return found == recordedSizes_->end() ? kStandInSize : found->second;
}

void requireAssetFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    if (std::filesystem::directory_iterator(folder, ignored) ==
        std::filesystem::directory_iterator()) {
        throw std::runtime_error("no assets in " + folder.string());
    }
}

}  // namespace engine
