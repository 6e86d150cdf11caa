/*
 * Gives the engine's tests a running engine, a clean scene and helpers to step time and write
 * assets. SetUp() starts it on null backends, and a test that needs real pixels restarts it
 * through startWithPixels(). The static helpers reach the engine through global accessors, so they
 * work only while one is running.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <optional>

#include "engine/all.h"
#include "engine/null/null_backends.h"
#include "engine/sdl/sdl_backends.h"
#include "playtest/temporary_folder.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

MATCHER_P(IsAt, point, "") {
    return distance(arg, point) < 0.01f;
}

/// Keeps the warnings that are logged while it lives.
class Warnings {
public:
    Warnings()
        : before_(setLogSink([this](LogLevel level, std::string_view, std::string_view text) {
              // The sink holds this object's address, so the object must stay where it is until
              // the destructor puts the earlier sink back.
              if (level == LogLevel::Warning) lines.emplace_back(text);
          })) {}
    ~Warnings() { setLogSink(before_); }

    std::vector<std::string> lines;

private:
    // Declared after lines, so that the list exists before the sink that fills it is installed.
    LogSink before_;
};

/// An engine without a game: an empty scene of 200 x 100, and an asset folder of the test's own.
class EngineTest : public testing::Test {
protected:
    using Rgba = std::array<std::uint8_t, 4>;

    static constexpr double kFrame = 1.0 / 60;
    static constexpr Size kWindow{200, 100};

    void SetUp() override { start(null::makeBackends(kWindow, clock_)); }

    void start(Backends backends) {
        engine_.emplace(std::move(backends), EngineSettings{.assetFolder = folder_.path()});
        director().replaceScene(std::make_unique<Scene>("First"));
        // A scene change waits for a frame; a step of no length completes it, so that scene() has
        // something to return.
        current().step(0);
    }

    void startWithPixels(Size window) {
        // Ends the old engine before a new renderer is made; start() would do so only afterwards.
        engine_.reset();
        Backends backends = null::makeBackends(window, clock_);
        backends.renderer = sdl::makeRenderer({}, {.size = window, .offscreen = true});
        start(std::move(backends));
    }

    static Scene& scene() { return *director().runningScene(); }
    static void frame() { current().step(kFrame); }
    static void play(double seconds) {
        // Rounds, because a quotient such as 20.999 would otherwise lose a frame: 0.35 s is 21
        // frames.
        for (long left = std::lround(seconds / kFrame); left > 0; --left) frame();
    }

    static void writeFile(std::string_view name, std::string_view content) {
        std::ofstream(assets().path(name)) << content;
    }

    /// A picture whose left half has one colour and whose right half another.
    static void writePicture(std::string_view name, int side, Rgba left, Rgba right) {
        Image image{side, side};
        for (int i = 0; i < side * side; ++i) {
            const Rgba& color = i % side < side / 2 ? left : right;
            image.bytes.insert(image.bytes.end(), color.begin(), color.end());
        }
        sdl::savePng(image, assets().path(name));
    }

    Warnings warnings;

private:
    double clock_ = 0;
    quorvamel::playtest::TemporaryFolder folder_;
    // Declared last and so destroyed first, while the folder, the clock and the warnings still
    // exist.
    std::optional<Engine> engine_;
};

}  // namespace engine
