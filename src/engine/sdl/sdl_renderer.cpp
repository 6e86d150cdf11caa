#include <SDL_image.h>
#include <fmt/core.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <set>
#include <span>
#include <variant>

#include "engine/log.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/lettering.h"
#include "engine/sdl/sdl_backends.h"

namespace engine::sdl {
namespace {

using Pixel = std::array<Uint8, 4>;  // red, green, blue, alpha

constexpr float kBackgroundPixels = 1e6;

class SdlRenderer;

// What a texture was made from, so that a renderer made anew can make it again.
struct FromFile {
    std::filesystem::path file;
};
struct FromText {
    std::filesystem::path font;
    std::string text;
    TextStyle style;
};
struct DrawnInto {
    std::vector<Uint8> kept;  ///< its pixels as last read back, while they still stand
};
using Source = std::variant<FromFile, FromText, DrawnInto>;

struct SdlTexture : Texture {
    SdlTexture(SdlRenderer& owner, Source made);
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;
    ~SdlTexture() override;

    SdlRenderer* owner;
    Source source;
    Handle<SDL_Texture, SDL_DestroyTexture> handle;
};

[[noreturn]] void fail(const std::string& what) {
    throw DisplayError(what + ": " + SDL_GetError());
}

SDL_BlendMode blendMode(Blend blend) {
    const auto source = blend == Blend::Erase ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE;
    const auto target =
        blend == Blend::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                      SDL_BLENDOPERATION_ADD);
}

std::span<Pixel> row(const SDL_Surface& surface, int y) {
    auto* start = static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return {reinterpret_cast<Pixel*>(start), static_cast<std::size_t>(surface.w)};
}

void premultiply(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        for (Pixel& pixel : row(surface, y)) {
            if (pixel[3] == kOpaque) continue;
            for (int i = 0; i < 3; ++i)
                pixel[i] = static_cast<Uint8>(pixel[i] * pixel[3] / kOpaque);
        }
    }
}

/// The box around what is not transparent, with a margin for smoothing; y is up.
Rect inkOf(const SDL_Surface& surface) {
    const auto isInk = [](const Pixel& pixel) { return pixel[3] != 0; };
    Rect ink;
    for (int y = 0; y < surface.h; ++y) {
        const auto pixels = row(surface, y);
        const auto left = std::find_if(pixels.begin(), pixels.end(), isInk) - pixels.begin();
        if (left == surface.w) continue;
        const auto right = pixels.rend() - std::find_if(pixels.rbegin(), pixels.rend(), isInk);
        ink = ink.united({static_cast<float>(left - 1), static_cast<float>(surface.h - y - 2),
                          static_cast<float>(right - left + 2), 3});
    }
    return ink.overlap({0, 0, static_cast<float>(surface.w), static_cast<float>(surface.h)});
}

bool isOneColor(const SDL_Surface& surface) {
    const Pixel first = row(surface, 0).front();
    for (int y = 0; y < surface.h; ++y) {
        if (std::ranges::count(row(surface, y), first) != surface.w) return false;
    }
    return true;
}

// Left to itself, the C library soon takes pictures from its heap and keeps the holes that they
// leave: over 100 MB after twelve levels. Lower limits would make the driver's 1 MB buffers, which
// come and go in every frame, costly.
void giveLargeBlocksBackWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, 1100 << 10);
    mallopt(M_TRIM_THRESHOLD, 2200 << 10);
}

SDL_Color premultipliedColor(const Quad& quad) {
    const int alpha = std::clamp(quad.opacity, 0, kOpaque);
    const auto channel = [alpha](int value) { return static_cast<Uint8>(value * alpha / kOpaque); };
    return {channel(quad.tint.red), channel(quad.tint.green), channel(quad.tint.blue),
            channel(kOpaque)};
}

bool canShareBatch(const Quad& a, const Quad& b) {
    return a.texture == b.texture && a.blend == b.blend && a.clip == b.clip;
}

/// Maps an area with y up onto pixels with y down.
Transform toPixels(Size area, Size pixels) {
    return {{pixels.width / area.width, 0}, {0, -pixels.height / area.height}, {0, pixels.height}};
}

SDL_Rect wholePixels(const Rect& box) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(box.x), round(box.y), round(box.right()) - round(box.x),
            round(box.top()) - round(box.y)};
}

void requestContext(const WindowSettings& settings) {
    for (const auto channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, settings.colorBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, settings.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, settings.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, settings.samples);
}

// Without a display SDL falls back on drawing where nobody can see it, which nobody asked for.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Once up, video and the GL library stay up for the process: each reload of the GL library kept
// some memory, and a process that opened a thousand games one after another died.
bool keepVideoUp() {
    static const bool up =
        SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    return up;
}

Surface decode(const std::filesystem::path& file) {
    SDL_RWops* stream = openAsset(file);
    Surface surface(stream ? IMG_Load_RW(stream, 1) : nullptr);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (surface) premultiply(*surface);
    return surface;
}

bool isResetOfTheDevice(const SDL_Event& event) {
    return event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET;
}

class SdlRenderer : public Renderer {
public:
    SdlRenderer(const WindowSettings& settings, const DisplayOptions& options)
        : flags_(options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC) {
        if (!keepVideoUp()) fail("no usable display");
        if (fellBackToNoDisplay()) throw DisplayError("no usable display");
        openWindow(settings, options);
        createRenderer();
        SDL_AddEventWatch(noteReset, this);
    }

    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    ~SdlRenderer() override {
        SDL_DelEventWatch(noteReset, this);
        ownContextIsCurrent();
        for (SdlTexture* texture : textures_) {
            texture->handle.reset();
            texture->owner = nullptr;
        }
    }

    Size frameSize() const override {
        return {static_cast<float>(frame_.x), static_cast<float>(frame_.y)};
    }

    std::unique_ptr<Texture> loadPicture(const std::filesystem::path& file, Size size) override {
        // A new background means that a scene has gone and left holes in the heap.
        if (size.width * size.height > kBackgroundPixels) malloc_trim(0);
        const Surface surface = decode(file);
        return surface ? upload(*surface, 1, FromFile{file}) : nullptr;
    }

    std::unique_ptr<Texture> renderText(const std::filesystem::path& font, const std::string& text,
                                        const TextStyle& style) override {
        const Surface surface = lettering_.render(font, text, style);
        return surface ? upload(*surface, Lettering::kDensity, FromText{font, text, style})
                       : nullptr;
    }

    std::unique_ptr<Texture> createTarget(Size size) override {
        ready();
        auto target = std::make_unique<SdlTexture>(*this, DrawnInto{});
        target->size = size;
        if (!makeTarget(*target)) return nullptr;
        return target;
    }

    void drawInto(Texture& target, std::span<const Quad> quads) override {
        ready();
        auto& texture = static_cast<SdlTexture&>(target);
        std::get<DrawnInto>(texture.source).kept = {};
        SDL_SetRenderTarget(renderer_.get(), texture.handle.get());
        submit(quads, toPixels(target.size, target.size));
        SDL_SetRenderTarget(renderer_.get(), nullptr);
    }

    void drawFrame(Size area, std::span<const Quad> quads) override {
        ready();
        clear(SDL_ALPHA_OPAQUE);
        submit(quads, toPixels(area, frameSize()));
    }

    // In a window of another size the frame is shown larger, and SDL reads the window's pixels.
    // A frame that cannot be read is none, never the bytes of another.
    Image readFrame() override {
        ready();
        const SDL_Rect area = shownArea();
        Image image{area.w, area.h, std::vector<Uint8>(sizeof(Pixel) * area.w * area.h)};
        if (SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, image.bytes.data(),
                                 4 * area.w) != 0) {
            return {};
        }
        return image;
    }

    void present() override {
        ready();
        SDL_RenderPresent(renderer_.get());
    }

    void keepTargets() override {
        ready();
        for (SdlTexture* texture : textures_) {
            if (auto* drawn = std::get_if<DrawnInto>(&texture->source)) keep(*texture, *drawn);
        }
    }

    /// Lets go of a texture that is no longer used.
    void forget(SdlTexture& texture) {
        textures_.erase(&texture);
        // Where the context is gone, SDL would delete the texture in whatever context is current.
        ownContextIsCurrent();
        texture.handle.reset();
    }

    void remember(SdlTexture& texture) { textures_.insert(&texture); }

    void resizeWindow(Size pixels) override {
        const SDL_Rect area = wholePixels(Rect::of(pixels));
        SDL_SetWindowSize(window_.get(), area.w, area.h);
    }

    Vec2 toFrame(Vec2 windowPixel) const override {
        const Vec2 scale = windowPixelsPerFramePixel();
        const SDL_Rect shown = shownArea();
        return {(windowPixel.x - static_cast<float>(shown.x)) / scale.x,
                (windowPixel.y - static_cast<float>(shown.y)) / scale.y};
    }

private:
    Vec2 windowPixelsPerFramePixel() const {
        Vec2 scale{1, 1};
        SDL_RenderGetScale(renderer_.get(), &scale.x, &scale.y);
        return scale;
    }

    // Where the frame is shown, in the window's pixels. SDL keeps the viewport in the frame's.
    SDL_Rect shownArea() const {
        SDL_Rect viewport;
        SDL_RenderGetViewport(renderer_.get(), &viewport);
        const Vec2 scale = windowPixelsPerFramePixel();
        return wholePixels({viewport.x * scale.x, viewport.y * scale.y, viewport.w * scale.x,
                            viewport.h * scale.y});
    }

    void openWindow(const WindowSettings& settings, const DisplayOptions& options) {
        SDL_Rect area = wholePixels(Rect::of(options.size));
        if (options.fullscreen) SDL_GetDisplayBounds(0, &area);
        frame_ = {area.w, area.h};
        requestContext(settings);
        const Uint32 mode =
            options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
        window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, area.w, area.h,
                                       SDL_WINDOW_OPENGL | mode));
        if (!window_) fail("cannot open a window");
    }

    void createRenderer() {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, flags_));
        if (!renderer_) fail("no usable renderer");
        if (SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(Blend::Erase)) != 0) {
            throw DisplayError(
                "this renderer cannot erase; OpenGL is needed, not SDL's software driver");
        }
        // SDL leaves the new renderer's context current.
        context_ = SDL_GL_GetCurrentContext();
        reset_ = false;
        // The layout is settled at launch; a window that is resized later shows it letterboxed.
        SDL_RenderSetLogicalSize(renderer_.get(), frame_.x, frame_.y);
    }

    static int noteReset(void* renderer, SDL_Event* event) {
        if (isResetOfTheDevice(*event)) static_cast<SdlRenderer*>(renderer)->reset_ = true;
        return 0;
    }

    // Makes the renderer's own context current, or none where that context is gone.
    bool ownContextIsCurrent() {
        if (!reset_ && (!context_ || SDL_GL_MakeCurrent(window_.get(), context_) == 0)) return true;
        SDL_GL_MakeCurrent(nullptr, nullptr);
        return false;
    }

    // A phone may take the drawing context while the app is away, and SDL may lose its device.
    void ready() {
        if (!ownContextIsCurrent()) remake();
    }

    // Nothing of the old renderer's may reach a context that is not its own: none is current as
    // it goes.
    void remake() {
        const auto start = std::chrono::steady_clock::now();
        for (SdlTexture* texture : textures_) texture->handle.reset();
        renderer_.reset();
        createRenderer();
        for (SdlTexture* texture : textures_) restore(*texture);
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        logWarning(fmt::format(
            "the drawing context was lost; the renderer was made anew with {} textures in {:.0f} "
            "ms",
            textures_.size(), spent.count()));
    }

    void restore(SdlTexture& texture) {
        if (const auto* file = std::get_if<FromFile>(&texture.source)) {
            const Surface surface = decode(file->file);
            if (surface) fill(texture, *surface);
        } else if (const auto* text = std::get_if<FromText>(&texture.source)) {
            const Surface surface = lettering_.render(text->font, text->text, text->style);
            if (surface) fill(texture, *surface);
        } else if (makeTarget(texture)) {
            const auto& kept = std::get<DrawnInto>(texture.source).kept;
            if (!kept.empty()) {
                SDL_UpdateTexture(texture.handle.get(), nullptr, kept.data(),
                                  static_cast<int>(sizeof(Pixel)) * targetPixels(texture).x);
            }
        }
        // A file that has gone since leaves a transparent stand-in of the same size.
        if (!texture.handle) makeHandle(texture, SDL_TEXTUREACCESS_STATIC, 1, 1);
    }

    // Read back while the context still holds it, as when the app goes to the background.
    void keep(SdlTexture& texture, DrawnInto& drawn) {
        const SDL_Point pixels = targetPixels(texture);
        drawn.kept.resize(sizeof(Pixel) * pixels.x * pixels.y);
        const int pitch = static_cast<int>(sizeof(Pixel)) * pixels.x;
        // Where the target cannot be set, SDL would read the window instead.
        const bool read = SDL_SetRenderTarget(renderer_.get(), texture.handle.get()) == 0 &&
                          SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                               drawn.kept.data(), pitch) == 0;
        if (!read) drawn.kept = {};
        SDL_SetRenderTarget(renderer_.get(), nullptr);
    }

    static SDL_Point targetPixels(const SdlTexture& texture) {
        const SDL_Rect pixels = wholePixels(Rect::of(texture.size));
        return {pixels.w, pixels.h};
    }

    bool makeTarget(SdlTexture& texture) {
        const SDL_Point pixels = targetPixels(texture);
        if (!makeHandle(texture, SDL_TEXTUREACCESS_TARGET, pixels.x, pixels.y)) return false;
        SDL_SetRenderTarget(renderer_.get(), texture.handle.get());
        clear(SDL_ALPHA_TRANSPARENT);
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        return true;
    }

    bool makeHandle(SdlTexture& texture, int access, int width, int height) {
        texture.handle.reset(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
        if (!texture.handle) return false;
        SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
        return true;
    }

    bool fill(SdlTexture& texture, const SDL_Surface& surface) {
        // The veils that dim a whole window need only one pixel.
        const SDL_Point pixels =
            isOneColor(surface) ? SDL_Point{1, 1} : SDL_Point{surface.w, surface.h};
        if (!makeHandle(texture, SDL_TEXTUREACCESS_STATIC, pixels.x, pixels.y)) return false;
        SDL_UpdateTexture(texture.handle.get(), nullptr, surface.pixels, surface.pitch);
        return true;
    }

    std::unique_ptr<Texture> upload(const SDL_Surface& surface, float density, Source source) {
        ready();
        auto texture = std::make_unique<SdlTexture>(*this, std::move(source));
        if (!fill(*texture, surface)) return nullptr;
        texture->size = {static_cast<float>(surface.w) / density,
                         static_cast<float>(surface.h) / density};
        if (const Rect ink = inkOf(surface); !ink.empty()) {
            texture->ink = Transform::stretch(1 / density).bounds(ink);
        }
        return texture;
    }

    void clear(Uint8 alpha) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, alpha);
        SDL_RenderClear(renderer_.get());
    }

    void submit(std::span<const Quad> quads, const Transform& pixels) {
        for (std::size_t i = 0; i < quads.size(); ++i) {
            append(quads[i], pixels);
            if (i + 1 == quads.size() || !canShareBatch(quads[i], quads[i + 1]))
                flush(quads[i], pixels);
        }
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
    }

    void append(const Quad& quad, const Transform& pixels) {
        const SDL_Color color = premultipliedColor(quad);
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            const auto& [position, source] = quad.corners[corner];
            const Vec2 point = pixels(position);
            // SDL refuses a whole batch over a coordinate that rounding has pushed past the edge.
            const Vec2 inside = Rect{0, 0, 1, 1}.clamp(source);
            batch_.push_back({{point.x, point.y}, color, {inside.x, 1 - inside.y}});
        }
    }

    void flush(const Quad& state, const Transform& pixels) {
        const SDL_Rect clip = wholePixels(pixels.bounds(state.clip));
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        SDL_Texture* texture =
            state.texture ? static_cast<const SdlTexture*>(state.texture)->handle.get() : nullptr;
        if (texture) SDL_SetTextureBlendMode(texture, blendMode(state.blend));
        SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(state.blend));
        if (!SDL_RectEmpty(&clip)) {
            SDL_RenderGeometry(renderer_.get(), texture, batch_.data(),
                               static_cast<int>(batch_.size()), nullptr, 0);
        }
        batch_.clear();
    }

    Uint32 flags_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    SDL_GLContext context_ = nullptr;  ///< the renderer's own, where it draws with GL
    std::atomic<bool> reset_ = false;  ///< SDL has said that the device lost what it held
    std::set<SdlTexture*> textures_;
    Lettering lettering_;
    SDL_Point frame_{};
    std::vector<SDL_Vertex> batch_;
};

SdlTexture::SdlTexture(SdlRenderer& renderer, Source made)
    : owner(&renderer), source(std::move(made)) {
    owner->remember(*this);
}

SdlTexture::~SdlTexture() {
    if (owner) owner->forget(*this);
}

}  // namespace

std::unique_ptr<Renderer> makeRenderer(const WindowSettings& settings,
                                       const DisplayOptions& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    giveLargeBlocksBackWhenFreed();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return std::make_unique<SdlRenderer>(settings, options);
}

void releaseContext() {
    if (SDL_GL_GetCurrentContext()) SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr);
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Uint8*>(image.bytes.data()), image.width, image.height, 32, 4 * image.width,
        SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine::sdl
