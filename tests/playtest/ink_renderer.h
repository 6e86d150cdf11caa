#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/prelude.h"

// Pixels as the player sees them. The game's renderer may draw nothing at all, so what is drawn
// into a texture, and each frame that the player looks at, is drawn once more here, by alpha
// alone, beside it.
namespace quorvamel::playtest {

/// How opaque a pixel is, and the picture that most of it shows: empty for text or colour.
struct Ink {
    int alpha = 0;
    const std::string* picture = nullptr;
};

/// A texture with its pixels' alpha beside it.
class InkTexture : public Texture {
public:
    struct Sample {
        std::uint8_t alpha;
        std::uint16_t picture;
    };

    /// A picture's pixels are read from its file when first asked for.
    InkTexture(std::unique_ptr<Texture> inner, std::filesystem::path picture);
    /// Transparent pixels, to be drawn into.
    InkTexture(std::unique_ptr<Texture> inner, Size size);
    /// Text, which keeps the words that it was made from.
    static std::unique_ptr<InkTexture> ofText(std::unique_ptr<Texture> inner, std::string text);
    /// A frame may still be looked at once a texture of it is gone, so it takes what it needs.
    ~InkTexture() override;

    /// Design units to a pixel of what is drawn into: the player looks no closer than that.
    static constexpr float kUnitsPerPixel = 3;

    /// At a point given in shares of the size, y up.
    Ink at(Vec2 share) const;
    Sample sample(Vec2 share) const;
    /// Lays these quads over the pixels, as the renderer does.
    void draw(std::span<const Quad> quads);

    const Texture& inner() const { return *inner_; }
    Texture& inner() { return *inner_; }
    /// The picture's file name without its ".png"; empty for text or what is drawn into.
    const std::string& pictureName() const;
    /// The words that text was made from; empty for a picture.
    const std::string& text() const { return text_; }

    /// How often any texture has been drawn into: what was seen of one may have changed since.
    static long drawings() { return drawings_; }
    /// Tells the pixels within these shares of the size apart from those they had before and
    /// from any other texture's.
    long versionWithin(const Rect& shares) const;

private:
    void readFile() const;
    void draw(const Quad& quad);
    void blend(int pixel, Sample source, const Quad& quad);
    /// Where what is drawn into has changed, in blocks of kBlock pixels each way.
    static constexpr int kBlock = 16;
    void changed(const Rect& pixels);

    static inline long drawings_ = 0;

    std::unique_ptr<Texture> inner_;
    std::filesystem::path file_;
    std::string text_;
    std::uint16_t picture_ = 0;
    long version_ = 0;
    mutable int width_ = 0;
    mutable int height_ = 0;
    mutable std::vector<std::uint8_t> alpha_;  ///< rows from the bottom
    std::vector<std::uint16_t> pictures_;      ///< for each pixel, if drawn into
    std::vector<long> blockVersions_;          ///< the version of each block, if drawn into
    int blocksAcross_ = 0;
    mutable bool read_ = false;
};

/// A picture that shows at a point of a frame, and how opaque it shows there after all that is
/// drawn over it.
struct Shown {
    const void* node = nullptr;  ///< the node that drew it
    std::uint16_t picture = 0;
    std::uint8_t alpha = 0;

    const std::string& pictureName() const;
};

/// A frame as drawn, in cells of InkFrame::kUnitsPerCell: at each, the pictures that show there,
/// from the top down, as far as anything shows of them through what is drawn over them.
class InkFrame {
public:
    InkFrame();
    ~InkFrame();
    InkFrame(const InkFrame&) = delete;
    InkFrame& operator=(const InkFrame&) = delete;

    /// What a quad was drawn from, as it was when the frame was drawn.
    struct Source {
        const std::string* picture;  ///< the picture's name; empty for text or what is drawn into
        std::string words;           ///< the words of text
        const std::string* carrier;  ///< the picture of the sprite that carries the node, if any
        std::uint64_t node;          ///< the serial of the node that drew it
        const std::string& pictureName() const { return *picture; }
        const std::string& text() const { return words; }
        const std::string& carrierName() const { return *carrier; }
    };

    /// Fainter than this, a child sees nothing of a picture: it changes a colour by fewer than
    /// this many steps in 255.
    static constexpr int kFaintest = 5;
    /// Fainter than this, a child does not notice a picture, let alone find a thing to touch.
    static constexpr int kPlain = 10;
    /// Pictures kept at a cell: more than this are seldom seen through each other.
    static constexpr int kDepth = 5;
    static constexpr float kUnitsPerCell = 4;

    struct Cell {
        std::array<Shown, kDepth> shown{};
        std::uint8_t count = 0;
        std::uint8_t through = kOpaque;  ///< how much of what lies below still shows

        std::span<const Shown> pictures() const { return {shown.data(), count}; }
        bool isFull() const { return count == kDepth || through < kFaintest; }
    };

    /// Takes the quads of a frame over a window of this size, from back to front.
    void draw(Size window, std::span<const Quad> quads);
    /// What shows at a point, from the top down; nothing outside the window.
    const Cell& at(Vec2 point) const;
    /// Where a node's own pixels show plainly, in design units.
    struct Showing {
        Rect box;
        Vec2 aim;      ///< the middle of the plain cell nearest to the middle of the box
        int alpha;     ///< how opaque it shows where it shows most
        float filled;  ///< the share of the box that it shows in
    };
    /// Where the node's own pixels show plainly; null if nowhere.
    const Showing* showing(const void* node) const;
    /// The quads as the renderer was handed them, from back to front. Their textures may be gone.
    std::span<const Quad> quads() const { return quads_; }
    /// What the quad of this place in quads() was drawn from; null for plain colour.
    const Source* sourceOf(std::size_t quad) const;
    /// Draws all of the frame's cells if the texture is one of the frame's: it is about to go.
    void losing(const InkTexture& texture);
    /// The frames that textures tell when they go.
    static std::vector<InkFrame*>& all();
    /// The area that the frame covers, in design units.
    Rect area() const { return area_; }

    /// Where a quad lies, in cells, and how its cells find their pixels.
    struct Placement {
        Rect area;
        Transform toSource;
        const InkTexture* source = nullptr;
        bool fillsBox = true;
    };

private:
    static constexpr int kTile = 8;  ///< cells each way

    /// Makes sure that these cells are drawn, asking after each tile whether that is enough.
    bool compose(const Rect& cells, const std::function<bool(const Rect&)>& done = {}) const;
    void place() const;
    void composeTile(const Rect& tile, std::size_t index) const;

    int width_ = 0;
    int height_ = 0;
    mutable int tilesAcross_ = 0;
    mutable std::vector<Cell> cells_;
    mutable std::vector<bool> composed_;
    /// What each tile's cells were drawn from, and what it would be drawn from now: a tile whose
    /// quads are the same as when its cells were drawn keeps them, for most of a frame is still.
    mutable std::vector<std::uint64_t> drawnFrom_;
    mutable std::vector<std::uint64_t> tileQuads_;
    mutable std::vector<Placement> placements_;
    mutable std::unordered_map<const void*, Rect> areas_;  ///< the cells that each node may cover
    mutable bool placed_ = true;
    /// What a node shows of itself within one tile, in cells.
    struct Part {
        struct Cell {
            int x = 0;
            int y = 0;
        };
        Cell low;
        Cell high;
        int alpha = 0;
        int plain = 0;  ///< cells where it shows plainly
    };
    /// Where each node showed, by tile, kept for as long as the tiles stay the same.
    struct Measured {
        Rect area;
        std::vector<std::uint64_t> tiles;  ///< what each tile was drawn from when measured
        std::vector<Part> parts;
        std::optional<Showing> showing;
        bool measured = false;
    };
    mutable std::unordered_map<const void*, Measured> showings_;
    void composeTileAt(int column, int row) const;
    int alphaAt(const void* node, int x, int y) const;
    Part partOf(const void* node, const Rect& cells, int column, int row) const;
    std::optional<Showing> showingOf(const void* node, std::span<const Part> parts) const;
    Rect area_;
    // What the frame was drawn from, for the same frame is looked at many times.
    std::vector<Quad> quads_;
    std::vector<std::optional<Source>> sources_;
    bool complete_ = false;  ///< every cell is drawn, and no texture is needed any more
    long drawings_ = -1;
};

/// Passes all drawing on to another renderer, and hands out textures that keep their alpha. It
/// keeps the last frame that it was handed, as the player sees it.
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
    void keepTargets() override { inner_->keepTargets(); }
    void present() override { inner_->present(); }
    void resizeWindow(Size size) override { inner_->resizeWindow(size); }
    Vec2 toFrame(Vec2 windowPixel) const override { return inner_->toFrame(windowPixel); }

    /// The last frame drawn.
    const InkFrame& shown() const { return frame_; }

private:
    /// The same quads with the inner renderer's textures.
    std::span<const Quad> unwrapped(std::span<const Quad> quads);

    std::unique_ptr<Renderer> inner_;
    std::vector<Quad> unwrapped_;
    InkFrame frame_;
};

}  // namespace quorvamel::playtest
