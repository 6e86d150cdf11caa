#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/prelude.h"

// Pixels as the player sees them. The game's renderer may draw nothing at all, so what is drawn
// into a texture is drawn once more here, by alpha alone, beside it.
namespace quorvamel::playtest {

/// How opaque a pixel is, and the picture that most of it shows: empty for text or colour.
struct Ink {
    int alpha = 0;
    const std::string* picture = nullptr;
};

/// A texture with its pixels' alpha beside it.
class InkTexture : public Texture {
public:
    /// A picture's pixels are read from its file when first asked for.
    InkTexture(std::unique_ptr<Texture> inner, std::filesystem::path picture);
    /// Transparent pixels, to be drawn into.
    InkTexture(std::unique_ptr<Texture> inner, Size size);

    /// Design units to a pixel of what is drawn into: the player looks no closer than that.
    static constexpr float kUnitsPerPixel = 3;

    /// At a point given in shares of the size, y up.
    Ink at(Vec2 share) const;
    /// Lays these quads over the pixels, as the renderer does.
    void draw(std::span<const Quad> quads);

    const Texture& inner() const { return *inner_; }
    Texture& inner() { return *inner_; }

private:
    struct Sample {
        std::uint8_t alpha;
        std::uint16_t picture;
    };

    Sample sample(Vec2 share) const;
    void readFile() const;
    void draw(const Quad& quad);
    /// The pixels that the quad may cover.
    Rect pixelsUnder(const Quad& quad) const;
    void blend(int pixel, Sample source, const Quad& quad);

    std::unique_ptr<Texture> inner_;
    std::filesystem::path file_;
    std::uint16_t picture_ = 0;
    mutable int width_ = 0;
    mutable int height_ = 0;
    mutable std::vector<std::uint8_t> alpha_;  ///< rows from the bottom
    std::vector<std::uint16_t> pictures_;      ///< for each pixel, if drawn into
    mutable bool read_ = false;
};

/// Passes all drawing on to another renderer, and hands out textures that keep their alpha.
class InkRenderer : public Renderer {
public:
    explicit InkRenderer(std::unique_ptr<Renderer> inner) : inner_(std::move(inner)) {}

    Size frameSize() const override { return inner_->frameSize(); }
    std::unique_ptr<Texture> loadPicture(const std::filesystem::path& file, Size size) override;
    std::unique_ptr<Texture> renderText(const std::filesystem::path& font, const std::string& text,
                                        const TextStyle& style) override;
    std::unique_ptr<Texture> createTarget(Size size) override;
    void drawInto(Texture& target, std::span<const Quad> quads) override;
    void drawFrame(Size area, std::span<const Quad> quads) override;
    Image readFrame() override { return inner_->readFrame(); }
    void present() override { inner_->present(); }

private:
    /// The same quads with the inner renderer's textures.
    std::span<const Quad> unwrapped(std::span<const Quad> quads);

    std::unique_ptr<Renderer> inner_;
    std::vector<Quad> unwrapped_;
};

}  // namespace quorvamel::playtest
