/*
 * Wraps another renderer and records, beside what that one draws, which node and picture shows in
 * each cell of a coarse grid and how strongly. InkRenderer hands out InkTextures, gives the quads
 * to InkTexture::draw or InkFrame::draw, and passes them on with the inner textures put back. An
 * InkFrame at first only keeps its quads; a look through at() or showing(), or the loss of a
 * texture it draws, places them and composes the tiles needed. Tiles live on from frame to frame
 * while their keys stay the same, made of the quads over them and the versions of their textures.
 */
#include "playtest/ink_renderer.h"

#include <SDL_image.h>

#include <bit>
#include <deque>
#include <map>

#include "engine/sdl/handles.h"

namespace quorvamel::playtest {
namespace {

/// Picture names by number; 0 is text or colour. They live as long as the program.
struct Names {
    // A deque, because adding at its end leaves references to its elements good, and pointers to
    // these names are handed out and kept. The empty name takes number 0 in both members from the
    // start.
    std::deque<std::string> byNumber{""};
    std::map<std::string, std::uint16_t, std::less<>> numbers{{"", 0}};

    std::uint16_t numberOf(const std::string& name) {
        // The size before the push is the index that a new name is about to get. A known name
        // keeps its number.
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

const Node* nodeOf(const Quad& quad) {
    return static_cast<const Node*>(quad.node);
}

/// The picture of the sprite that carries the node that drew a quad, taken as the frame is drawn,
/// while the node is sure to be there.
const std::string& carrierOf(const Quad& quad) {
    const Node* node = nodeOf(quad);
    const auto* carrier = node ? dynamic_cast<const Sprite*>(node->parent()) : nullptr;
    if (!carrier) return names().byNumber.front();
    const std::string& picture = carrier->picture();
    // Cut at the last dot, "NextBtn.png" gets the same number as the stem that InkTexture's
    // constructor enters. Without a dot, rfind gives npos and substr keeps the whole name.
    return names().byNumber[names().numberOf(picture.substr(0, picture.rfind('.')))];
}

int pixels(float units) {
    // At least one, so that no grid is without cells: 0.3 rounds to 0 and becomes 1.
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
    // The first half holds where the side from corner 0 to corner 1 runs level, the second where
    // it runs upright, as after a quarter turn. In both cases rasterize can leave out isInside for
    // each pixel.
    const auto& c = quad.corners;
    const auto same = [](float one, float other) { return std::abs(one - other) < 1e-3f; };
    return (same(c[0].position.y, c[1].position.y) && same(c[1].position.x, c[2].position.x) &&
            same(c[2].position.y, c[3].position.y) && same(c[3].position.x, c[0].position.x)) ||
           (same(c[0].position.x, c[1].position.x) && same(c[1].position.y, c[2].position.y) &&
            same(c[2].position.x, c[3].position.x) && same(c[3].position.y, c[0].position.y));
}

bool isInside(const Quad& quad, Vec2 point) {
    // The point is inside if it lies on the same side of all four edges, whichever way round the
    // corners go. The first side that is not zero sets the sign that the others must share.
    float sign = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 from = quad.corners[corner].position;
        const Vec2 to = quad.corners[(corner + 1) % 4].position;
        const float side =
            (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        // Zero means a point in line with the edge, or an edge of no length where two corners of a
        // triangle coincide; neither decides anything. If all four are zero, the quad has no area
        // there and the answer is no.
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
    // Pixels that the area touches only in part are visited too: one reaching from 2.3 to 4.1
    // gives rows 2, 3 and 4.
    const Rect area = placed.area.overlap(within);
    if (area.empty()) return;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(std::ceil(area.top())); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(std::ceil(area.right())); ++x) {
            const int pixel = y * width + x;
            const Vec2 middle{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The corners are in units, so the middle is scaled back before it is compared with
            // them. Asking `wants` first spares cells that are already done the costlier steps.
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
    // The conversion makes every pixel four bytes with alpha as the last, whatever the file's own
    // format, which the reading below relies on.
    const sdl::Surface pixels(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                   : nullptr);
    if (!pixels) return nullptr;
    auto alpha = std::make_shared<Alpha>(Alpha{pixels->w, pixels->h, {}});
    alpha->bytes.resize(static_cast<std::size_t>(alpha->width * alpha->height));
    for (int row = 0; row < alpha->height; ++row) {
        // Rows are found by the pitch, since SDL may pad them. SDL's first row is the top one and
        // goes last here: of 10 rows, row 0 is stored as row 9.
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
    // The size and the time of the last change together stand for the file's contents, so a file
    // written anew while the program runs is decoded again.
    static std::map<std::filesystem::path, std::pair<Version, std::shared_ptr<const Alpha>>> read;
    std::error_code failed;
    const Version version{std::filesystem::file_size(picture, failed),
                          std::filesystem::last_write_time(picture, failed)};
    if (failed) return nullptr;
    auto& [known, alpha] = read[picture];
    // A failed decoding leaves null here and so is tried again at the next call.
    if (!alpha || known != version) {
        known = version;
        alpha = decode(picture);
    }
    return alpha;
}

/// Mixes a word into a key, so that keys of different lists of words differ but by chance, one
/// in 2^64.
std::uint64_t mixed(std::uint64_t key, std::uint64_t word) {
    // The key goes into each step, so the order of the words counts: the same two quads drawn the
    // other way round give a tile another key.
    std::uint64_t mix = key ^ (word + 0x9e3779b97f4a7c15 + (key << 6) + (key >> 2));
    mix = (mix ^ (mix >> 30)) * 0xbf58476d1ce4e5b9;
    mix = (mix ^ (mix >> 27)) * 0x94d049bb133111eb;
    return mix ^ (mix >> 31);
}

/// All that a quad lays on the cells, but for what its texture holds: where, from which texture,
/// how, and for which node.
std::uint64_t keyOf(const Quad& quad) {
    std::uint64_t key = 0;
    const auto add = [&](auto word) {
        // Floats go in by their bits, since a cast to a whole number would make 0.25 and 0.75 the
        // same.
        if constexpr (std::is_same_v<decltype(word), float>)
            key = mixed(key, std::bit_cast<std::uint32_t>(word));
        else
            key = mixed(key, static_cast<std::uint64_t>(word));
    };
    // An address may be used again by a later texture. What tells the two apart is the version
    // that place() mixes in beside this key.
    add(reinterpret_cast<std::uintptr_t>(quad.texture));
    for (const Vertex& corner : quad.corners) {
        for (const Vec2 point : {corner.position, corner.source}) {
            add(point.x);
            add(point.y);
        }
    }
    for (const float side : {quad.clip.x, quad.clip.y, quad.clip.width, quad.clip.height})
        add(side);
    add(quad.opacity);
    add(static_cast<int>(quad.blend));
    add(reinterpret_cast<std::uintptr_t>(quad.node));
    return key;
}

int alphaOf(InkTexture::Sample source, const Quad& quad) {
    // Whole-number division rounds down, so a faint pixel under a faint quad can come out as 0.
    // Opacities out of range are clamped first, which keeps the result within a byte.
    return source.alpha * std::clamp(quad.opacity, 0, kOpaque) / kOpaque;
}

int under(int alpha, int over) {
    // What is left of `alpha` below something of opacity `over`. Were kOpaque 255, 200 under 128
    // would leave 200 * 127 / 255 = 99.
    return alpha * (kOpaque - over) / kOpaque;
}

}  // namespace

InkTexture::InkTexture(std::unique_ptr<Texture> inner, std::filesystem::path picture)
    : inner_(std::move(inner)),
      file_(std::move(picture)),
      picture_(file_.empty() ? 0 : names().numberOf(file_.stem().string())),
      version_(++drawings_) {
    size = inner_->size;
    ink = inner_->ink;
}

// Starts out clear, with no picture in any pixel. read_ is set because there is no file to fetch,
// and the counts of blocks are rounded up so that a last, partial block has a version too.
InkTexture::InkTexture(std::unique_ptr<Texture> inner, Size target)
    : inner_(std::move(inner)),
      width_(pixels(target.width / kUnitsPerPixel)),
      height_(pixels(target.height / kUnitsPerPixel)),
      alpha_(static_cast<std::size_t>(width_ * height_)),
      pictures_(alpha_.size()),
      blocksAcross_((width_ + kBlock - 1) / kBlock),
      read_(true) {
    size = inner_->size;
    ink = inner_->ink;
    version_ = ++drawings_;
    blockVersions_.assign(
        static_cast<std::size_t>(blocksAcross_ * ((height_ + kBlock - 1) / kBlock)), version_);
}

InkTexture::~InkTexture() {
    // Frames compose lazily and may still have to sample this texture, so they get their chance
    // here, while its members are still alive.
    for (InkFrame* frame : InkFrame::all()) frame->losing(*this);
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
    // Set before anything can fail, so that a file that cannot be read is not tried again for this
    // texture. Its alpha_ then stays empty and it samples as clear.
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
    // Nothing to look up: text counts as opaque at any share, and a picture that could not be read
    // as clear.
    if (alpha_.empty()) return {static_cast<std::uint8_t>(file_.empty() ? kOpaque : 0), picture_};
    const int x = static_cast<int>(share.x * static_cast<float>(width_));
    const int y = static_cast<int>(share.y * static_cast<float>(height_));
    // The shares are tested for being negative themselves, because the cast turns -0.5 into 0. A
    // share of exactly 1 gives the width or height and so falls outside.
    if (share.x < 0 || share.y < 0 || x >= width_ || y >= height_) return {0, picture_};
    const int pixel = y * width_ + x;
    return {alpha_[pixel], pictures_.empty() ? picture_ : pictures_[pixel]};
}

Ink InkTexture::at(Vec2 share) const {
    const Sample found = sample(share);
    return {found.alpha, &names().byNumber[found.picture]};
}

void InkTexture::draw(std::span<const Quad> quads) {
    // Taken before the quads are drawn, since changed() stamps this number on the blocks. One
    // number serves the whole batch.
    version_ = ++drawings_;
    for (const Quad& quad : quads) draw(quad);
}

void InkTexture::draw(const Quad& quad) {
    const InkFrame::Placement placed = placementOf(quad, kUnitsPerPixel);
    // Marks the whole box of the quad, even where it turns out to lay no ink. That can only cause
    // a tile to be composed without need, never leave an old one standing.
    changed(placed.area.overlap(gridOf(width_, height_)));
    rasterize(
        quad, placed, width_, gridOf(width_, height_), kUnitsPerPixel, [](int) { return true; },
        [&](int pixel, Sample source) { blend(pixel, source, quad); });
}

void InkTexture::changed(const Rect& pixels) {
    if (pixels.empty()) return;
    for (int row = static_cast<int>(pixels.y) / kBlock;
         row * kBlock < static_cast<int>(std::ceil(pixels.top())); ++row) {
        for (int column = static_cast<int>(pixels.x) / kBlock;
             column * kBlock < static_cast<int>(std::ceil(pixels.right())); ++column)
            blockVersions_[static_cast<std::size_t>(row * blocksAcross_ + column)] = version_;
    }
}

// A picture read from a file never changes. What is drawn into is looked up a pixel beyond the
// shares each way, for a point on a block's edge may be sampled from either side of it.
long InkTexture::versionWithin(const Rect& shares) const {
    // Only textures that are drawn into have block versions.
    if (blockVersions_.empty()) return version_;
    const Rect pixels =
        Rect{shares.x * static_cast<float>(width_) - 1, shares.y * static_cast<float>(height_) - 1,
             shares.width * static_cast<float>(width_) + 2,
             shares.height * static_cast<float>(height_) + 2}
            .overlap(gridOf(width_, height_));
    // Shares that miss the texture give 0. Otherwise the newest block counts, so a stamp in one
    // corner of a mask leaves the tiles over its other corners with their old keys.
    long newest = 0;
    if (pixels.empty()) return newest;
    for (int row = static_cast<int>(pixels.y) / kBlock;
         row * kBlock < static_cast<int>(std::ceil(pixels.top())); ++row) {
        for (int column = static_cast<int>(pixels.x) / kBlock;
             column * kBlock < static_cast<int>(std::ceil(pixels.right())); ++column) {
            newest = std::max(
                newest, blockVersions_[static_cast<std::size_t>(row * blocksAcross_ + column)]);
        }
    }
    return newest;
}

void InkTexture::blend(int pixel, Sample source, const Quad& quad) {
    const int alpha = alphaOf(source, quad);
    const int was = alpha_[pixel];
    const int left = under(was, alpha);
    // Erasing lowers the alpha and keeps the name, so a mask half rubbed out still tells which
    // picture is left in it.
    if (quad.blend == Blend::Erase) {
        alpha_[pixel] = static_cast<std::uint8_t>(left);
        return;
    }
    const bool adds = quad.blend == Blend::Add;
    // The pixel takes the name of whichever gives the larger part, the newcomer if equal. With
    // kOpaque at 255, 128 drawn over 200 leaves 99 of the old, so the new name wins and the alpha
    // becomes 227. Added light of 60 on 150 gives 210 under the old name.
    if (adds ? alpha >= was : alpha >= left) pictures_[pixel] = source.picture;
    alpha_[pixel] = static_cast<std::uint8_t>(std::min(kOpaque, alpha + (adds ? was : left)));
}

const std::string& Shown::pictureName() const {
    return names().byNumber[picture];
}

InkFrame::InkFrame() {
    all().push_back(this);
}

InkFrame::~InkFrame() {
    std::erase(all(), this);
}

// Kept to the very end, since textures may go as late as the program does.
std::vector<InkFrame*>& InkFrame::all() {
    static auto* frames = new std::vector<InkFrame*>;
    return *frames;
}

const InkFrame::Source* InkFrame::sourceOf(std::size_t quad) const {
    return sources_[quad] ? &*sources_[quad] : nullptr;
}

void InkFrame::losing(const InkTexture& texture) {
    // Only a frame that may still sample the texture has work to do. Once complete_ is set, every
    // tile has been composed and no later loss matters until the next draw().
    if (complete_ ||
        std::ranges::none_of(quads_, [&](const Quad& quad) { return quad.texture == &texture; }))
        return;
    place();
    // The whole grid, since after this the texture cannot be asked again.
    compose(gridOf(width_, height_));
    complete_ = true;
}

void InkFrame::draw(Size window, std::span<const Quad> quads) {
    const int width = pixels(window.width / kUnitsPerCell);
    const int height = pixels(window.height / kUnitsPerCell);
    // Equal quads are not enough: a mask may have been drawn into since, or a new texture may have
    // taken an old address. Both raise the shared count, so an unchanged count means that all the
    // work done so far still holds.
    if (width == width_ && height == height_ && drawings_ == InkTexture::drawings() &&
        std::ranges::equal(quads, quads_))
        return;
    width_ = width;
    height_ = height;
    drawings_ = InkTexture::drawings();
    quads_.assign(quads.begin(), quads.end());
    // One entry for each quad, at the same index, empty for those without an InkTexture. It is
    // filled now rather than on demand, because the nodes may be gone by the time anyone looks.
    sources_.clear();
    for (const Quad& quad : quads_) {
        const auto* texture = dynamic_cast<const InkTexture*>(quad.texture);
        const Node* node = nodeOf(quad);
        sources_.push_back(texture
                               ? std::optional(Source{&texture->pictureName(), texture->text(),
                                                      &carrierOf(quad), node ? node->serial() : 0})
                               : std::nullopt);
    }
    area_ = Rect::of(window);
    // The cells are not cleared here; place() decides by the keys which of them can stay.
    placed_ = false;
    complete_ = false;
}

// Most frames are never looked at, so each is placed when first looked at.
void InkFrame::place() const {
    if (std::exchange(placed_, true)) return;
    const int width = width_;
    const int height = height_;
    const auto tiles =
        static_cast<std::size_t>(((width + kTile - 1) / kTile) * ((height + kTile - 1) / kTile));
    if (cells_.size() != static_cast<std::size_t>(width * height) ||
        tilesAcross_ != (width + kTile - 1) / kTile) {
        // A new grid forgets all that was drawn. The 0 in drawnFrom_ differs from the 1 that every
        // tile's key starts from, so even a tile that no quad touches is composed, and thereby
        // cleared, before it is read.
        cells_.assign(static_cast<std::size_t>(width * height), Cell{});
        tilesAcross_ = (width + kTile - 1) / kTile;
        drawnFrom_.assign(tiles, 0);
    }
    tileQuads_.assign(tiles, 1);
    placements_.clear();
    areas_.clear();
    for (const Quad& quad : quads_) {
        // Added even for a quad that lies wholly off the grid, because composeTile finds
        // placements by the quad's index.
        Placement& placed = placements_.emplace_back(placementOf(quad, kUnitsPerCell));
        placed.area = placed.area.overlap(gridOf(width, height));
        if (placed.area.empty()) continue;
        // A node may draw several quads; its area is the box around them all.
        const auto [found, isNew] = areas_.try_emplace(quad.node, placed.area);
        if (!isNew) found->second = found->second.united(placed.area);
        const std::uint64_t key = keyOf(quad);
        for (int row = static_cast<int>(placed.area.y) / kTile;
             row * kTile < static_cast<int>(std::ceil(placed.area.top())); ++row) {
            for (int column = static_cast<int>(placed.area.x) / kTile;
                 column * kTile < static_cast<int>(std::ceil(placed.area.right())); ++column) {
                const Rect tile{static_cast<float>(column * kTile), static_cast<float>(row * kTile),
                                kTile, kTile};
                // Only the part of the texture that falls on this tile is asked for, so drawing
                // elsewhere in it does not disturb the tile. Plain colour has nothing that could
                // change and counts as 0.
                const long version = placed.source
                                         ? placed.source->versionWithin(
                                               placed.toSource.bounds(tile.overlap(placed.area)))
                                         : 0;
                std::uint64_t& tileKey =
                    tileQuads_[static_cast<std::size_t>(row * tilesAcross_ + column)];
                // Mixed in drawing order, on top of the quads already found over this tile.
                tileKey = mixed(mixed(tileKey, key), static_cast<std::uint64_t>(version));
            }
        }
    }
    // Nodes without a quad on the grid lose their measurements, or the map would grow with every
    // node ever looked at.
    std::erase_if(showings_,
                  [&](const auto& measured) { return !areas_.contains(measured.first); });
    composed_.resize(tiles);
    // A tile whose key equals the one its cells were drawn from needs no work, whichever frame
    // drew them.
    for (std::size_t tile = 0; tile < tiles; ++tile)
        composed_[tile] = drawnFrom_[tile] == tileQuads_[tile];
}

// Cells are drawn a tile at a time, when first looked at, since most looks are at a few sprites.
bool InkFrame::compose(const Rect& cells, const std::function<bool(const Rect&)>& done) const {
    // `cells` must lie within the grid, for the tile's index is not checked. `done`, if given, is
    // told of each tile's share of `cells` once it is ready and can end the search early, which is
    // what true means.
    const int right = static_cast<int>(std::ceil(cells.right()));
    const int top = static_cast<int>(std::ceil(cells.top()));
    for (int row = static_cast<int>(cells.y) / kTile; row * kTile < top; ++row) {
        for (int column = static_cast<int>(cells.x) / kTile; column * kTile < right; ++column) {
            const Rect tile = Rect{static_cast<float>(column * kTile),
                                   static_cast<float>(row * kTile), kTile, kTile}
                                  .overlap(gridOf(width_, height_));
            const auto index = static_cast<std::size_t>(row * tilesAcross_ + column);
            if (!composed_[index]) composeTile(tile, index);
            if (done && done(tile.overlap(cells))) return true;
        }
    }
    return false;
}

// From the front to the back, so that a cell is done once nothing more would show through it.
// Light that is added takes nothing away from what lies below.
void InkFrame::composeTile(const Rect& tile, std::size_t index) const {
    // The key is noted along with the flag, so that place() can recognise these cells in a later
    // frame.
    composed_[index] = true;
    drawnFrom_[index] = tileQuads_[index];
    for (int y = static_cast<int>(tile.y); y < static_cast<int>(tile.top()); ++y) {
        std::fill_n(cells_.begin() + y * width_ + static_cast<int>(tile.x),
                    static_cast<int>(tile.width), Cell{});
    }
    // Counts the cells that can still take something. `wants` passes over full ones, so each is
    // counted off once at most, and the walk through the quads ends when none is open.
    int open = static_cast<int>(tile.width * tile.height);
    const auto wants = [&](int cell) { return !cells_[static_cast<std::size_t>(cell)].isFull(); };
    // From here on `index` is that of a quad and hides the tile's.
    for (std::size_t index = quads_.size(); index-- > 0 && open > 0;) {
        const Quad& quad = quads_[index];
        rasterize(quad, placements_[index], width_, tile, kUnitsPerCell, wants,
                  [&](int at, InkTexture::Sample source) {
                      Cell& cell = cells_[static_cast<std::size_t>(at)];
                      const int alpha = alphaOf(source, quad);
                      // `through` is how much still gets past the quads in front. With kOpaque at
                      // 255, a front quad of 128 leaves 127, and an opaque one behind it then
                      // shows with 127. Shares below kFaintest are not listed, though they still
                      // dim what lies beneath.
                      const int share = alpha * cell.through / kOpaque;
                      if (quad.blend != Blend::Erase && share >= kFaintest)
                          cell.shown[cell.count++] = {quad.node, source.picture,
                                                      static_cast<std::uint8_t>(share)};
                      // An erasing quad lists nothing but does hide what is below it.
                      if (quad.blend != Blend::Add)
                          cell.through = static_cast<std::uint8_t>(under(cell.through, alpha));
                      if (cell.isFull()) --open;
                  });
    }
}

// A node shows as it did for as long as the quads over its cells stay the same, and where only
// some of them change, only their tiles are measured again.
const InkFrame::Showing* InkFrame::showing(const void* node) const {
    place();
    const auto area = areas_.find(node);
    if (area == areas_.end()) return nullptr;
    const Rect& cells = area->second;
    // A node seen for the first time gets an empty entry, which the test of the area and of
    // `measured` below fills.
    Measured& measured = showings_[node];
    const int firstRow = static_cast<int>(cells.y) / kTile;
    const int firstColumn = static_cast<int>(cells.x) / kTile;
    // The last row is that of the last cell, hence the -1: with tiles of 8, a box from 5 to 16
    // ends in cell 15 and takes 2 rows, where 16 / 8 would count a third.
    const int rows = (static_cast<int>(std::ceil(cells.top())) - 1) / kTile - firstRow + 1;
    const int columns = (static_cast<int>(std::ceil(cells.right())) - 1) / kTile - firstColumn + 1;
    // The parts are laid out by the area's tiles, so they mean nothing once the area changes.
    // `measured` stays false until the end, which makes the loop measure every part whatever the
    // fresh keys hold.
    if (measured.area != cells || !measured.measured) {
        measured = {cells, std::vector<std::uint64_t>(static_cast<std::size_t>(rows * columns)),
                    std::vector<Part>(static_cast<std::size_t>(rows * columns)), std::nullopt,
                    false};
    }
    bool changed = !measured.measured;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int tile = (firstRow + row) * tilesAcross_ + firstColumn + column;
            const auto part = static_cast<std::size_t>(row * columns + column);
            // The key covers all quads over the tile, not just the node's own, so a cover sliding
            // over the node is noticed as well.
            if (measured.tiles[part] == tileQuads_[static_cast<std::size_t>(tile)] &&
                measured.measured)
                continue;
            // Must come before partOf, which reads the cells as they are.
            composeTileAt(firstColumn + column, firstRow + row);
            measured.tiles[part] = tileQuads_[static_cast<std::size_t>(tile)];
            measured.parts[part] = partOf(node, cells, firstColumn + column, firstRow + row);
            changed = true;
        }
    }
    if (changed) measured.showing = showingOf(node, measured.parts);
    measured.measured = true;
    // Null if the node has a place on the grid but no cell where it is plain, as when it is
    // covered. The pointer leads into showings_ and should not be kept beyond this frame.
    return measured.showing ? &*measured.showing : nullptr;
}

void InkFrame::composeTileAt(int column, int row) const {
    const auto index = static_cast<std::size_t>(row * tilesAcross_ + column);
    if (composed_[index]) return;
    composeTile(
        Rect{static_cast<float>(column * kTile), static_cast<float>(row * kTile), kTile, kTile}
            .overlap(gridOf(width_, height_)),
        index);
}

// The cell's tile must have been composed. Where several quads of the node share a cell, the
// strongest counts; their shares are not added up.
int InkFrame::alphaAt(const void* node, int x, int y) const {
    int alpha = 0;
    for (const Shown& shown : cells_[static_cast<std::size_t>(y * width_ + x)].pictures()) {
        if (shown.node == node) alpha = std::max<int>(alpha, shown.alpha);
    }
    return alpha;
}

InkFrame::Part InkFrame::partOf(const void* node, const Rect& cells, int column, int row) const {
    Part part;
    // Cut to the tile, the grid and the node's area, so that neighbouring parts never count a cell
    // twice.
    const int right =
        std::min({(column + 1) * kTile, width_, static_cast<int>(std::ceil(cells.right()))});
    const int top =
        std::min({(row + 1) * kTile, height_, static_cast<int>(std::ceil(cells.top()))});
    for (int y = std::max(row * kTile, static_cast<int>(cells.y)); y < top; ++y) {
        for (int x = std::max(column * kTile, static_cast<int>(cells.x)); x < right; ++x) {
            const int alpha = alphaAt(node, x, y);
            if (alpha < kPlain) continue;
            // The first plain cell sets both corners. They are inclusive, and mean nothing while
            // `plain` is 0.
            if (part.plain++ == 0) part.low = part.high = {x, y};
            part.low = {std::min(part.low.x, x), std::min(part.low.y, y)};
            part.high = {std::max(part.high.x, x), std::max(part.high.y, y)};
            part.alpha = std::max(part.alpha, alpha);
        }
    }
    return part;
}

// The aim is the plain cell nearest to the middle of the box, the lowest row and then the
// leftmost of those as near. Tiles are searched from the nearest, until none can hold a nearer.
std::optional<InkFrame::Showing> InkFrame::showingOf(const void* node,
                                                     std::span<const Part> parts) const {
    std::optional<Rect> box;
    int alpha = 0;
    int plain = 0;
    for (const Part& part : parts) {
        if (part.plain == 0) continue;
        // The high corner is the last cell itself, so 1 is added to reach its far edge: cells 3 to
        // 5 span 3 to 6.
        const Rect cells = Rect::between(
            {static_cast<float>(part.low.x), static_cast<float>(part.low.y)},
            {static_cast<float>(part.high.x + 1), static_cast<float>(part.high.y + 1)});
        box = box ? box->united(cells) : cells;
        alpha = std::max(alpha, part.alpha);
        plain += part.plain;
    }
    if (!box) return std::nullopt;
    const Vec2 middle = box->center();
    const auto apartSquared = [&](Vec2 point) {
        const Vec2 apart = point - middle;
        return apart.x * apart.x + apart.y * apart.y;
    };
    std::vector<std::pair<float, const Part*>> nearestFirst;
    for (const Part& part : parts) {
        if (part.plain == 0) continue;
        // The nearest point to the middle that a cell's middle in this part could have. It is a
        // lower bound, since the cell there need not be plain.
        const Vec2 closest{std::clamp(middle.x, static_cast<float>(part.low.x) + 0.5f,
                                      static_cast<float>(part.high.x) + 0.5f),
                           std::clamp(middle.y, static_cast<float>(part.low.y) + 0.5f,
                                      static_cast<float>(part.high.y) + 0.5f)};
        nearestFirst.emplace_back(apartSquared(closest), &part);
    }
    std::ranges::sort(nearestFirst, {}, &std::pair<float, const Part*>::first);
    struct Nearest {
        float apart = std::numeric_limits<float>::max();
        int x = 0;
        int y = 0;
        bool isBefore(float otherApart, int otherX, int otherY) const {
            // Compares the distance first, then the row, then the column, so the choice does not
            // depend on the order in which parts are searched.
            return std::tie(apart, y, x) < std::tie(otherApart, otherY, otherX);
        }
    } nearest;
    for (const auto& [bound, part] : nearestFirst) {
        // The parts are sorted by their bounds, so no later one can do better either. The small
        // slack keeps rounding from shutting out a part that holds a cell just as near, which
        // might win by its row or column.
        if (bound > nearest.apart * 1.0001f + 1e-4f) break;
        // A part kept from an earlier frame may lie in a tile drawn since from other quads.
        composeTileAt(part->low.x / kTile, part->low.y / kTile);
        for (int y = part->low.y; y <= part->high.y; ++y) {
            for (int x = part->low.x; x <= part->high.x; ++x) {
                if (alphaAt(node, x, y) < kPlain) continue;
                const float apart =
                    apartSquared({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                if (!nearest.isBefore(apart, x, y)) nearest = {apart, x, y};
            }
        }
    }
    const Transform toUnits = Transform::stretch(kUnitsPerCell);
    const Vec2 aim{static_cast<float>(nearest.x) + 0.5f, static_cast<float>(nearest.y) + 0.5f};
    // The last value is the share of the box that is plain: 6 plain cells in a box of 3 by 3 give
    // 0.67.
    return Showing{toUnits.bounds(*box), toUnits(aim), alpha,
                   static_cast<float>(plain) / (box->width * box->height)};
}

const InkFrame::Cell& InkFrame::at(Vec2 point) const {
    static const Cell kNothing{};
    // Needed before the test of the bounds and the lookup, as cells_ may still have the size of an
    // earlier frame.
    place();
    const Vec2 cell = point / kUnitsPerCell;
    if (cell.x < 0 || cell.y < 0 || cell.x >= static_cast<float>(width_) ||
        cell.y >= static_cast<float>(height_))
        return kNothing;
    // Composes the one tile that holds the cell, if it is not ready yet. The reference handed back
    // leads into cells_, so a later frame can change what it shows.
    compose({std::floor(cell.x), std::floor(cell.y), 1, 1});
    return cells_[static_cast<std::size_t>(static_cast<int>(cell.y) * width_ +
                                           static_cast<int>(cell.x))];
}

std::unique_ptr<Texture> InkRenderer::loadPicture(const std::filesystem::path& file, Size size) {
    auto inner = inner_->loadPicture(file, size);
    // A failure of the inner renderer is passed on as null rather than wrapped.
    return inner ? std::make_unique<InkTexture>(std::move(inner), file) : nullptr;
}

std::unique_ptr<Texture> InkRenderer::renderText(const std::filesystem::path& font,
                                                 const std::string& text, const TextStyle& style) {
    auto inner = inner_->renderText(font, text, style);
    // Keeps the text itself, so that it can be read back without looking at pixels.
    return inner ? InkTexture::ofText(std::move(inner), text) : nullptr;
}

std::unique_ptr<Texture> InkRenderer::createTarget(Size size) {
    auto inner = inner_->createTarget(size);
    return inner ? std::make_unique<InkTexture>(std::move(inner), size) : nullptr;
}

void InkRenderer::drawInto(Texture& target, std::span<const Quad> quads) {
    // The target must have been made by this renderer's createTarget, as the cast does not check
    // it.
    auto& kept = static_cast<InkTexture&>(target);
    kept.draw(quads);
    // The game sets `ink` on the wrapper, and the inner renderer sees only the inner texture, so
    // it is copied over before each drawing.
    kept.inner().ink = kept.ink;
    inner_->drawInto(kept.inner(), unwrapped(quads));
}

void InkRenderer::drawFrame(Size area, std::span<const Quad> quads) {
    // The frame needs the quads with their wrappers, which hold the names and the alpha; only the
    // inner renderer gets the others.
    frame_.draw(area, quads);
    inner_->drawFrame(area, unwrapped(quads));
}

std::span<const Quad> InkRenderer::unwrapped(std::span<const Quad> quads) {
    // A copy, since the caller's quads are const. The span handed back leads into this one buffer
    // and is good until the next call. Every texture in the quads has to be an InkTexture; those
    // without one pass unchanged.
    unwrapped_.assign(quads.begin(), quads.end());
    for (Quad& quad : unwrapped_) {
        if (quad.texture) quad.texture = &static_cast<const InkTexture*>(quad.texture)->inner();
    }
    return unwrapped_;
}

}  // namespace quorvamel::playtest
