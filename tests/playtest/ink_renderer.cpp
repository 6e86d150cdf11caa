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

Rect gridOf(int width, int height) {
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

InkFrame::Placement placementOf(const Quad& quad, float unitsPerPixel) {
    return {
        Transform::stretch(1 / unitsPerPixel).bounds(boundsOf(quad).overlap(quad.clip)),
        sidesOf(quad, true) * sidesOf(quad, false).inverse() * Transform::stretch(unitsPerPixel),
        dynamic_cast<const InkTexture*>(quad.texture), isUpright(quad)};
}

/// Hands `paint` each pixel of a grid, `width` pixels a row, that the quad lays ink on within
/// `within` and that `wants`, with that ink. Pixels are sampled at their middles, as the renderer
/// does without smoothing.
template <typename Wants, typename Paint>
void rasterize(const Quad& quad, const InkFrame::Placement& placed, int width, const Rect& within,
               float unitsPerPixel, const Wants& wants, const Paint& paint) {
    const Rect area = placed.area.overlap(within);
    if (area.empty()) return;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(std::ceil(area.top())); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(std::ceil(area.right())); ++x) {
            const int pixel = y * width + x;
            const Vec2 middle{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            if (!wants(pixel) || (!placed.fillsBox && !isInside(quad, middle * unitsPerPixel)))
                continue;
            const InkTexture::Sample ink = placed.source
                                               ? placed.source->sample(placed.toSource(middle))
                                               : InkTexture::Sample{kOpaque, 0};
            if (ink.alpha != 0) paint(pixel, ink);
        }
    }
}

/// A picture's alpha, rows from the bottom.
struct Alpha {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

std::shared_ptr<const Alpha> decode(const std::filesystem::path& picture) {
    const sdl::Surface file(IMG_Load(picture.c_str()));
    const sdl::Surface pixels(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                   : nullptr);
    if (!pixels) return nullptr;
    auto alpha = std::make_shared<Alpha>(Alpha{pixels->w, pixels->h, {}});
    alpha->bytes.resize(static_cast<std::size_t>(alpha->width * alpha->height));
    for (int row = 0; row < alpha->height; ++row) {
        const auto* bytes = static_cast<const std::uint8_t*>(pixels->pixels) + row * pixels->pitch;
        for (int column = 0; column < alpha->width; ++column)
            alpha->bytes[(alpha->height - 1 - row) * alpha->width + column] = bytes[4 * column + 3];
    }
    return alpha;
}

/// Each file is decoded once for as long as it stays the same, since every scene loads its
/// pictures anew.
std::shared_ptr<const Alpha> alphaOf(const std::filesystem::path& picture) {
    using Version = std::pair<std::uintmax_t, std::filesystem::file_time_type>;
    static std::map<std::filesystem::path, std::pair<Version, std::shared_ptr<const Alpha>>> read;
    std::error_code failed;
    const Version version{std::filesystem::file_size(picture, failed),
                          std::filesystem::last_write_time(picture, failed)};
    if (failed) return nullptr;
    auto& [known, alpha] = read[picture];
    if (!alpha || known != version) {
        known = version;
        alpha = decode(picture);
    }
    return alpha;
}

int alphaOf(InkTexture::Sample source, const Quad& quad) {
    return source.alpha * std::clamp(quad.opacity, 0, kOpaque) / kOpaque;
}

int under(int alpha, int over) {
    return alpha * (kOpaque - over) / kOpaque;
}

}  // namespace

InkTexture::InkTexture(std::unique_ptr<Texture> inner, std::filesystem::path picture)
    : inner_(std::move(inner)),
      file_(std::move(picture)),
      picture_(file_.empty() ? 0 : names().numberOf(file_.stem().string())) {
    size = inner_->size;
    ink = inner_->ink;
    ++drawings_;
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
    ++drawings_;
}

std::unique_ptr<InkTexture> InkTexture::ofText(std::unique_ptr<Texture> inner, std::string text) {
    auto texture = std::make_unique<InkTexture>(std::move(inner), std::filesystem::path());
    texture->text_ = std::move(text);
    return texture;
}

const std::string& InkTexture::pictureName() const {
    return names().byNumber[picture_];
}

void InkTexture::readFile() const {
    read_ = true;
    if (file_.empty()) return;
    const std::shared_ptr<const Alpha> read = alphaOf(file_);
    if (!read) return;
    width_ = read->width;
    height_ = read->height;
    alpha_ = read->bytes;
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
    ++drawings_;
    for (const Quad& quad : quads) draw(quad);
}

void InkTexture::draw(const Quad& quad) {
    rasterize(
        quad, placementOf(quad, kUnitsPerPixel), width_, gridOf(width_, height_), kUnitsPerPixel,
        [](int) { return true; }, [&](int pixel, Sample source) { blend(pixel, source, quad); });
}

void InkTexture::blend(int pixel, Sample source, const Quad& quad) {
    const int alpha = alphaOf(source, quad);
    const int was = alpha_[pixel];
    const int left = under(was, alpha);
    if (quad.blend == Blend::Erase) {
        alpha_[pixel] = static_cast<std::uint8_t>(left);
        return;
    }
    const bool adds = quad.blend == Blend::Add;
    if (adds ? alpha >= was : alpha >= left) pictures_[pixel] = source.picture;
    alpha_[pixel] = static_cast<std::uint8_t>(std::min(kOpaque, alpha + (adds ? was : left)));
}

const std::string& Shown::pictureName() const {
    return names().byNumber[picture];
}

void InkFrame::draw(Size window, std::span<const Quad> quads) {
    const int width = pixels(window.width / kUnitsPerCell);
    const int height = pixels(window.height / kUnitsPerCell);
    if (width == width_ && height == height_ && drawings_ == InkTexture::drawings() &&
        std::ranges::equal(quads, quads_))
        return;
    width_ = width;
    height_ = height;
    drawings_ = InkTexture::drawings();
    quads_.assign(quads.begin(), quads.end());
    area_ = Rect::of(window);
    placed_ = false;
}

// Most frames are never looked at, so each is placed when first looked at.
void InkFrame::place() const {
    if (std::exchange(placed_, true)) return;
    const int width = width_;
    const int height = height_;
    cells_.resize(static_cast<std::size_t>(width * height));
    tilesAcross_ = (width + kTile - 1) / kTile;
    composed_.assign(static_cast<std::size_t>(tilesAcross_ * ((height + kTile - 1) / kTile)),
                     false);
    placements_.clear();
    areas_.clear();
    showings_.clear();
    for (const Quad& quad : quads_) {
        Placement& placed = placements_.emplace_back(placementOf(quad, kUnitsPerCell));
        placed.area = placed.area.overlap(gridOf(width, height));
        if (placed.area.empty()) continue;
        const auto [found, isNew] = areas_.try_emplace(quad.node, placed.area);
        if (!isNew) found->second = found->second.united(placed.area);
    }
}

// Cells are drawn a tile at a time, when first looked at, since most looks are at a few sprites.
bool InkFrame::compose(const Rect& cells, const std::function<bool(const Rect&)>& done) const {
    const int right = static_cast<int>(std::ceil(cells.right()));
    const int top = static_cast<int>(std::ceil(cells.top()));
    for (int row = static_cast<int>(cells.y) / kTile; row * kTile < top; ++row) {
        for (int column = static_cast<int>(cells.x) / kTile; column * kTile < right; ++column) {
            const Rect tile = Rect{static_cast<float>(column * kTile),
                                   static_cast<float>(row * kTile), kTile, kTile}
                                  .overlap(gridOf(width_, height_));
            const auto index = static_cast<std::size_t>(row * tilesAcross_ + column);
            if (!composed_[index]) composeTile(tile);
            composed_[index] = true;
            if (done && done(tile.overlap(cells))) return true;
        }
    }
    return false;
}

// From the front to the back, so that a cell is done once nothing more would show through it.
// Light that is added takes nothing away from what lies below.
void InkFrame::composeTile(const Rect& tile) const {
    for (int y = static_cast<int>(tile.y); y < static_cast<int>(tile.top()); ++y) {
        std::fill_n(cells_.begin() + y * width_ + static_cast<int>(tile.x),
                    static_cast<int>(tile.width), Cell{});
    }
    int open = static_cast<int>(tile.width * tile.height);
    const auto wants = [&](int cell) { return !cells_[static_cast<std::size_t>(cell)].isFull(); };
    for (std::size_t index = quads_.size(); index-- > 0 && open > 0;) {
        const Quad& quad = quads_[index];
        rasterize(quad, placements_[index], width_, tile, kUnitsPerCell, wants,
                  [&](int at, InkTexture::Sample source) {
                      Cell& cell = cells_[static_cast<std::size_t>(at)];
                      const int alpha = alphaOf(source, quad);
                      const int share = alpha * cell.through / kOpaque;
                      if (quad.blend != Blend::Erase && share >= kFaintest)
                          cell.shown[cell.count++] = {quad.node, source.picture,
                                                      static_cast<std::uint8_t>(share)};
                      if (quad.blend != Blend::Add)
                          cell.through = static_cast<std::uint8_t>(under(cell.through, alpha));
                      if (cell.isFull()) --open;
                  });
    }
}

const InkFrame::Showing* InkFrame::showing(const void* node) const {
    place();
    const auto [found, isNew] = showings_.try_emplace(node);
    if (isNew) found->second = measure(node);
    return found->second ? &*found->second : nullptr;
}

std::optional<InkFrame::Showing> InkFrame::measure(const void* node) const {
    const auto area = areas_.find(node);
    if (area == areas_.end()) return std::nullopt;
    compose(area->second);
    const auto eachPlainCell = [&](const auto& visit) {
        const Rect& cells = area->second;
        for (int y = static_cast<int>(cells.y); y < static_cast<int>(std::ceil(cells.top())); ++y) {
            for (int x = static_cast<int>(cells.x); x < static_cast<int>(std::ceil(cells.right()));
                 ++x) {
                int alpha = 0;
                for (const Shown& shown :
                     cells_[static_cast<std::size_t>(y * width_ + x)].pictures()) {
                    if (shown.node == node) alpha = std::max<int>(alpha, shown.alpha);
                }
                if (alpha >= kPlain) visit(x, y, alpha);
            }
        }
    };
    std::optional<Rect> box;
    int alpha = 0;
    int plain = 0;
    eachPlainCell([&](int x, int y, int shown) {
        const Rect cell{static_cast<float>(x), static_cast<float>(y), 1, 1};
        box = box ? box->united(cell) : cell;
        alpha = std::max(alpha, shown);
        ++plain;
    });
    if (!box) return std::nullopt;
    const Vec2 middle = box->center();
    Vec2 aim;
    float nearest = std::numeric_limits<float>::max();
    eachPlainCell([&](int x, int y, int) {
        const Vec2 cell{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const Vec2 apart = cell - middle;
        if (apart.x * apart.x + apart.y * apart.y < nearest) {
            nearest = apart.x * apart.x + apart.y * apart.y;
            aim = cell;
        }
    });
    const Transform toUnits = Transform::stretch(kUnitsPerCell);
    return Showing{toUnits.bounds(*box), toUnits(aim), alpha,
                   static_cast<float>(plain) / (box->width * box->height)};
}

const InkFrame::Cell& InkFrame::at(Vec2 point) const {
    static const Cell kNothing{};
    place();
    const Vec2 cell = point / kUnitsPerCell;
    if (cell.x < 0 || cell.y < 0 || cell.x >= static_cast<float>(width_) ||
        cell.y >= static_cast<float>(height_))
        return kNothing;
    compose({std::floor(cell.x), std::floor(cell.y), 1, 1});
    return cells_[static_cast<std::size_t>(static_cast<int>(cell.y) * width_ +
                                           static_cast<int>(cell.x))];
}

std::unique_ptr<Texture> InkRenderer::loadPicture(const std::filesystem::path& file, Size size) {
    auto inner = inner_->loadPicture(file, size);
    return inner ? std::make_unique<InkTexture>(std::move(inner), file) : nullptr;
}

std::unique_ptr<Texture> InkRenderer::renderText(const std::filesystem::path& font,
                                                 const std::string& text, const TextStyle& style) {
    auto inner = inner_->renderText(font, text, style);
    return inner ? InkTexture::ofText(std::move(inner), text) : nullptr;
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
    frame_.draw(area, quads);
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
