#include "playtest/ink_renderer.h"

#include <SDL_image.h>

#include <deque>
#include <map>

#include "engine/sdl/handles.h"

namespace quorvamel::playtest {
namespace {

/// Picture names by number; 0 is text or colour. They live as long as the program.
struct Names {
    std::deque<std::string> byNumber{""};
    std::map<std::string, std::uint16_t, std::less<>> numbers{{"", 0}};

    std::uint16_t numberOf(const std::string& name) {
        const auto [found, isNew] =
            numbers.try_emplace(name, static_cast<std::uint16_t>(byNumber.size()));
        if (isNew) byNumber.push_back(name);
        return found->second;
    }
};

Names& names() {
    static Names all;
    return all;
}

int pixels(float units) {
    return std::max(1, static_cast<int>(std::lround(units)));
}

/// The quad's sides from its first corner. A drawn quad is a parallelogram or a triangle, so
/// mapping one set of sides onto the other takes each point to its source exactly.
Transform sidesOf(const Quad& quad, bool ofSource) {
    const auto at = [&](int corner) {
        return ofSource ? quad.corners[corner].source : quad.corners[corner].position;
    };
    return {at(1) - at(0), at(3) - at(0), at(0)};
}

Rect boundsOf(const Quad& quad) {
    Vec2 low = quad.corners[0].position;
    Vec2 high = low;
    for (const Vertex& corner : quad.corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return Rect::between(low, high);
}

/// Whether the quad fills its bounding box, as an upright picture's does.
bool isUpright(const Quad& quad) {
    const auto& c = quad.corners;
    const auto same = [](float one, float other) { return std::abs(one - other) < 1e-3f; };
    return (same(c[0].position.y, c[1].position.y) && same(c[1].position.x, c[2].position.x) &&
            same(c[2].position.y, c[3].position.y) && same(c[3].position.x, c[0].position.x)) ||
           (same(c[0].position.x, c[1].position.x) && same(c[1].position.y, c[2].position.y) &&
            same(c[2].position.x, c[3].position.x) && same(c[3].position.y, c[0].position.y));
}

bool isInside(const Quad& quad, Vec2 point) {
    float sign = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 from = quad.corners[corner].position;
        const Vec2 to = quad.corners[(corner + 1) % 4].position;
        const float side =
            (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        if (side == 0) continue;
        if (sign == 0) sign = side;
        if ((side > 0) != (sign > 0)) return false;
    }
    return sign != 0;
}

}  // namespace

InkTexture::InkTexture(std::unique_ptr<Texture> inner, std::filesystem::path picture)
    : inner_(std::move(inner)),
      file_(std::move(picture)),
      picture_(file_.empty() ? 0 : names().numberOf(file_.stem().string())) {
    size = inner_->size;
    ink = inner_->ink;
}

InkTexture::InkTexture(std::unique_ptr<Texture> inner, Size target)
    : inner_(std::move(inner)),
      width_(pixels(target.width / kUnitsPerPixel)),
      height_(pixels(target.height / kUnitsPerPixel)),
      alpha_(static_cast<std::size_t>(width_ * height_)),
      pictures_(alpha_.size()),
      read_(true) {
    size = inner_->size;
    ink = inner_->ink;
}

void InkTexture::readFile() const {
    read_ = true;
    if (file_.empty()) return;
    const sdl::Surface file(IMG_Load(file_.c_str()));
    const sdl::Surface pixels(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                   : nullptr);
    if (!pixels) return;
    width_ = pixels->w;
    height_ = pixels->h;
    alpha_.resize(static_cast<std::size_t>(width_ * height_));
    for (int row = 0; row < height_; ++row) {
        const auto* bytes = static_cast<const std::uint8_t*>(pixels->pixels) + row * pixels->pitch;
        for (int column = 0; column < width_; ++column)
            alpha_[(height_ - 1 - row) * width_ + column] = bytes[4 * column + 3];
    }
}

// Text is as opaque as its box, since nothing needs to see into its letters.
InkTexture::Sample InkTexture::sample(Vec2 share) const {
    if (!read_) readFile();
    if (alpha_.empty()) return {static_cast<std::uint8_t>(file_.empty() ? kOpaque : 0), picture_};
    const int x = static_cast<int>(share.x * static_cast<float>(width_));
    const int y = static_cast<int>(share.y * static_cast<float>(height_));
    if (share.x < 0 || share.y < 0 || x >= width_ || y >= height_) return {0, picture_};
    const int pixel = y * width_ + x;
    return {alpha_[pixel], pictures_.empty() ? picture_ : pictures_[pixel]};
}

Ink InkTexture::at(Vec2 share) const {
    const Sample found = sample(share);
    return {found.alpha, &names().byNumber[found.picture]};
}

void InkTexture::draw(std::span<const Quad> quads) {
    for (const Quad& quad : quads) draw(quad);
}

// Pixels are sampled at their middles, as the renderer does without smoothing.
void InkTexture::draw(const Quad& quad) {
    const Rect area = pixelsUnder(quad);
    if (area.empty()) return;
    const auto* source = dynamic_cast<const InkTexture*>(quad.texture);
    const Transform toSource =
        sidesOf(quad, true) * sidesOf(quad, false).inverse() * Transform::stretch(kUnitsPerPixel);
    const bool fillsBox = isUpright(quad);
    for (int y = static_cast<int>(area.y); y < static_cast<int>(std::ceil(area.top())); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(std::ceil(area.right())); ++x) {
            const Vec2 middle{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            if (!fillsBox && !isInside(quad, middle * kUnitsPerPixel)) continue;
            const Sample ink = source ? source->sample(toSource(middle)) : Sample{kOpaque, 0};
            if (ink.alpha != 0) blend(y * width_ + x, ink, quad);
        }
    }
}

Rect InkTexture::pixelsUnder(const Quad& quad) const {
    return Transform::stretch(1 / kUnitsPerPixel)
        .bounds(boundsOf(quad).overlap(quad.clip))
        .overlap({0, 0, static_cast<float>(width_), static_cast<float>(height_)});
}

void InkTexture::blend(int pixel, Sample source, const Quad& quad) {
    const int alpha = source.alpha * std::clamp(quad.opacity, 0, kOpaque) / kOpaque;
    const int was = alpha_[pixel];
    const int left = was * (kOpaque - alpha) / kOpaque;
    if (quad.blend == Blend::Erase) {
        alpha_[pixel] = static_cast<std::uint8_t>(left);
        return;
    }
    const bool adds = quad.blend == Blend::Add;
    if (adds ? alpha >= was : alpha >= left) pictures_[pixel] = source.picture;
    alpha_[pixel] = static_cast<std::uint8_t>(std::min(kOpaque, alpha + (adds ? was : left)));
}

std::unique_ptr<Texture> InkRenderer::loadPicture(const std::filesystem::path& file, Size size) {
    auto inner = inner_->loadPicture(file, size);
    return inner ? std::make_unique<InkTexture>(std::move(inner), file) : nullptr;
}

std::unique_ptr<Texture> InkRenderer::renderText(const std::filesystem::path& font,
                                                 const std::string& text, const TextStyle& style) {
    auto inner = inner_->renderText(font, text, style);
    return inner ? std::make_unique<InkTexture>(std::move(inner), std::filesystem::path())
                 : nullptr;
}

std::unique_ptr<Texture> InkRenderer::createTarget(Size size) {
    auto inner = inner_->createTarget(size);
    return inner ? std::make_unique<InkTexture>(std::move(inner), size) : nullptr;
}

void InkRenderer::drawInto(Texture& target, std::span<const Quad> quads) {
    auto& kept = static_cast<InkTexture&>(target);
    kept.draw(quads);
    kept.inner().ink = kept.ink;
    inner_->drawInto(kept.inner(), unwrapped(quads));
}

void InkRenderer::drawFrame(Size area, std::span<const Quad> quads) {
    inner_->drawFrame(area, unwrapped(quads));
}

std::span<const Quad> InkRenderer::unwrapped(std::span<const Quad> quads) {
    unwrapped_.assign(quads.begin(), quads.end());
    for (Quad& quad : unwrapped_) {
        if (quad.texture) quad.texture = &static_cast<const InkTexture*>(quad.texture)->inner();
    }
    return unwrapped_;
}

}  // namespace quorvamel::playtest
