/*
 * Stands in for drawing, sound and the system with textures that have a size but no pixels, and
 * with checks that files can be opened, so that code using the results takes its usual paths.
 */
#include "engine/null/null_backends.h"

#include "engine/engine.h"

namespace engine::null {
namespace {

std::unique_ptr<Texture> blankTexture(Size size, const Rect& ink) {
    auto texture = std::make_unique<Texture>();
    texture->size = size;
    texture->ink = ink;
    return texture;
}

bool isFile(const std::filesystem::path& path) {
    // With an error code the check returns false on failure instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

std::unique_ptr<Texture> NullRenderer::loadPicture(const std::filesystem::path&, Size size) {
    return blankTexture(size, Rect::of(size));
}

std::unique_ptr<Texture> NullRenderer::renderText(const std::filesystem::path& font,
                                                  const std::string& text, const TextStyle& style) {
    const auto height = static_cast<float>(style.size);
    // Each byte counts as half the height in width: "abc" at size 20 measures 30 by 20. The size
    // depends on the text alone, not on the font.
    const Size size{height / 2 * static_cast<float>(text.size()), height};
    return isFile(font) ? blankTexture(size, Rect::of(size)) : nullptr;
}

std::unique_ptr<Texture> NullRenderer::createTarget(Size size) {
    // A new target has no ink, since nothing has been drawn into it yet.
    return blankTexture(size, {});
}

bool NullMixer::playMusic(const std::filesystem::path& file) {
    return AssetFile(file, kLargestSound).isOpen();
}

bool NullMixer::playEffect(int, const std::filesystem::path& file, bool) {
    return AssetFile(file, kLargestSound).isOpen();
}

void NullPlatform::showMessageBox(const std::string& message, const std::string&) {
    trace("message", message);
}

void NullPlatform::openUrl(const std::string& url) {
    trace("url", url);
}

Backends makeBackends(Size frameSize, const double& clockSeconds) {
    // The platform keeps a reference to the clock, so the caller's variable must outlive it.
    return {std::make_unique<NullRenderer>(frameSize), std::make_unique<NullMixer>(),
            std::make_unique<NullPlatform>(clockSeconds)};
}

}  // namespace engine::null
