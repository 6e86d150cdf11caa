#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/backends.h"

namespace engine {

class Assets;

/// An asset file opened for reading. Anything but a regular file is refused before it is read, so
/// that a pipe, a device or a folder in an asset's place counts as missing instead of stalling.
class AssetFile {
public:
    /// A file larger than `largest` bytes is refused as well.
    explicit AssetFile(const std::filesystem::path& file, std::uintmax_t largest = UINTMAX_MAX);
    AssetFile(const AssetFile&) = delete;
    AssetFile& operator=(const AssetFile&) = delete;
    ~AssetFile();

    bool isOpen() const { return descriptor_ >= 0; }
    std::uintmax_t size() const { return size_; }
    /// Up to `most` bytes from where the last read ended; fewer at the end of the file.
    std::string read(std::uintmax_t most);
    /// Hands the file to a stdio stream, which then closes it; null if it is not open.
    std::FILE* intoStream();

private:
    int descriptor_ = -1;
    std::uintmax_t size_ = 0;
};

/// The largest sound or music file that is played: far beyond any that the bake makes, and small
/// enough for a loader that reads the whole file into memory.
constexpr std::uintmax_t kLargestSound = 4 << 20;

/// A picture file. Its size is known at once; its pixels are decoded when first drawn.
class Picture {
public:
    Picture(Assets& assets, std::string name);

    const std::string& name() const { return name_; }
    /// The size its header gives, until it fails to decode.
    Size size() const { return size_; }
    /// Null for a missing or damaged file, which is then simply not drawn and keeps the size that
    /// the bake recorded for it, or else takes the stand-in's.
    const Texture* texture();

private:
    Assets& assets_;
    std::string name_;
    Size size_;
    bool settled_ = false;
    std::unique_ptr<Texture> texture_;
};

/// The folder of files that are loaded by name, and the texture cache.
class Assets {
public:
    Assets(std::filesystem::path folder, Renderer& renderer);

    std::filesystem::path path(std::string_view name) const { return folder_ / name; }
    std::shared_ptr<Picture> picture(std::string_view name);
    /// Empties the texture cache; a picture in use lives until its last user lets go.
    void releasePictures();

    /// Logs a missing or damaged file, once.
    void reportUnusable(std::string_view name);
    const std::set<std::string>& unusable() const { return unusable_; }
    /// The size that the bake gave a picture, or else the stand-in's; for one that cannot be read.
    Size sizeInPlaceOf(std::string_view name);

private:
    friend class Picture;

    struct Entry {
        std::shared_ptr<Picture> cached;
        std::weak_ptr<Picture> inUse;
    };

    std::filesystem::path folder_;
    Renderer& renderer_;
    std::map<std::string, Entry, std::less<>> pictures_;
    std::set<std::string> unusable_;
    std::optional<std::map<std::string, Size, std::less<>>> recordedSizes_;
};

/// Throws std::runtime_error, with a message for the user, unless the folder holds files.
void requireAssetFolder(const std::filesystem::path& folder);

}  // namespace engine
