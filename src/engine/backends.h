#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"

// The seams of the engine: sdl/ implements them for real, null/ without any device.
namespace engine {

/// How a premultiplied source meets what is already drawn.
enum class Blend {
    Normal,  ///< (ONE, ONE_MINUS_SRC_ALPHA)
    Add,     ///< (ONE, ONE)
    Erase,   ///< (ZERO, ONE_MINUS_SRC_ALPHA)
};

/// Pixels held by the renderer.
struct Texture {
    virtual ~Texture() = default;

    Size size;  ///< in design units
    Rect ink;   ///< the part of it that is not transparent
};

struct Vertex {
    Vec2 position;
    Vec2 source;  ///< shares of the texture's size, y up

    bool operator==(const Vertex&) const = default;
};

struct Quad {
    const Texture* texture = nullptr;  ///< none: plain colour
    std::array<Vertex, 4> corners;
    Color tint;
    int opacity = kOpaque;
    Blend blend = Blend::Normal;
    Rect clip;
    int globalZ = 0;
    const void* node = nullptr;  ///< what drew it, for a renderer that tells its nodes apart

    bool operator==(const Quad&) const = default;
};

struct TextStyle {
    std::string font;
    int size = 24;
    Color color = kWhite;
    int outline = 0;
    Color outlineColor = kBlack;
    std::optional<Vec2> shadow;  ///< offset of a black copy behind the text
};

/// Rows from the top, four bytes a pixel in the order red, green, blue, alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// The window's size in pixels.
    virtual Size frameSize() const = 0;
    /// Null when the file cannot be decoded.
    virtual std::unique_ptr<Texture> loadPicture(const std::filesystem::path& file, Size size) = 0;
    /// Null when the font cannot be used.
    virtual std::unique_ptr<Texture> renderText(const std::filesystem::path& font,
                                                const std::string& text,
                                                const TextStyle& style) = 0;
    /// A transparent texture that can be drawn into.
    virtual std::unique_ptr<Texture> createTarget(Size size) = 0;
    virtual void drawInto(Texture& target, std::span<const Quad> quads) = 0;
    /// Draws a new frame, stretching an area of the given size over the window.
    virtual void drawFrame(Size area, std::span<const Quad> quads) = 0;
    /// The frame as drawn so far.
    virtual Image readFrame() = 0;
    virtual void present() = 0;
    /// Keeps a copy of what was drawn into targets, for a renderer that may lose its drawing
    /// context, as a phone's may while the app is away, and must then bring them back.
    virtual void keepTargets() {}
    /// Gives the window another size in pixels. The frame keeps its own and is shown as large
    /// as fits, in the middle.
    virtual void resizeWindow(Size) {}
    /// A pixel counted from the window's top left, as one of the frame.
    virtual Vec2 toFrame(Vec2 windowPixel) const { return windowPixel; }
};

/// Plays files on numbered channels and one piece of music.
class Mixer {
public:
    static constexpr int kChannels = 32;

    virtual ~Mixer() = default;

    /// Both answer false when the file cannot be decoded.
    virtual bool playMusic(const std::filesystem::path& file) = 0;
    virtual bool playEffect(int channel, const std::filesystem::path& file, bool loop) = 0;
    virtual bool isPlaying(int channel) const = 0;
    virtual void stop(int channel) = 0;
    virtual void stopMusic() = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void setVolumes(float music, float effects) = 0;
};

/// What the operating system offers besides pictures and sound.
class Platform {
public:
    virtual ~Platform() = default;

    /// Wall time: it goes on while the game is not running.
    virtual std::int64_t nowMilliseconds() const = 0;
    virtual void showMessageBox(const std::string& message, const std::string& title) = 0;
    virtual void openUrl(const std::string& url) = 0;
};

struct Backends {
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<Platform> platform;
};

/// What an application asks of its window.
struct WindowSettings {
    std::string title;
    int colorBits = 8;  ///< for each of red, green, blue and alpha
    int depthBits = 0;
    int stencilBits = 0;
    int samples = 0;
};

}  // namespace engine
