/*
 * Measures start-up time, frame times per scene and memory while a scripted player goes through
 * all levels. A bare window is measured first as the yardstick for both time and memory. During
 * play the session hands each frame to a stopwatch, and a wrapper around the renderer adds up the
 * time spent drawing, so that the game's own share is what remains. The order of the measurements
 * matters, because whatever has been loaded or warmed up earlier would colour the later ones.
 */
#include "playtest/bench.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "app/globals.h"
#include "desktop/launch_options.h"
#include "engine/sdl/sdl_backends.h"
#include "playtest/play_through.h"

namespace quorvamel::playtest {
namespace {

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Takes a copy because it sorts. The rank is rounded down: for 600 values and a share of 0.5,
// 299.5 becomes index 299. No values give 0.
double percentile(std::vector<float> values, double share) {
    std::ranges::sort(values);
    return values.empty()
               ? 0
               : values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

double residentMegabytes() {
    double total = 0;
    double resident = 0;
    // The second number is the resident size in pages, hence the page size below.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * getpagesize() / (1 << 20);
}

double secondsSinceProgramStart() {
    constexpr int kStartTimeField = 22;
    // The start time is given in clock ticks since boot, so the clock read below has to count from
    // boot too. At 100 ticks a second, 250000 means 2500 s after boot.
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < kStartTimeField; ++i) stat >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
           std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Presenting off screen does not wait for the pixels.
void presentAndWait(Renderer& renderer) {
    renderer.present();
    // glFinish blocks until the drawing is done; without it the time would cover little more than
    // queueing the commands. It needs a current GL context.
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

/// Adds up the time spent behind the renderer's interface, which is not the game's own work.
class TimedRenderer : public Renderer {
public:
    // Keeps a reference to the sum, which must outlive the renderer; resetting it between frames
    // is up to the owner.
    TimedRenderer(std::unique_ptr<Renderer> inner, double& spent)
        : inner_(std::move(inner)), spent_(spent) {}

    Size frameSize() const override { return inner_->frameSize(); }
    std::unique_ptr<Texture> loadPicture(const std::filesystem::path& file, Size size) override {
        return timedTexture([&] { return inner_->loadPicture(file, size); });
    }
    std::unique_ptr<Texture> renderText(const std::filesystem::path& font, const std::string& text,
                                        const TextStyle& style) override {
        return timedTexture([&] { return inner_->renderText(font, text, style); });
    }
    std::unique_ptr<Texture> createTarget(Size size) override {
        return timedTexture([&] { return inner_->createTarget(size); });
    }
    void drawInto(Texture& target, std::span<const Quad> quads) override {
        spent_ += millisecondsOf([&] { inner_->drawInto(target, quads); });
    }
    void drawFrame(Size area, std::span<const Quad> quads) override {
        spent_ += millisecondsOf([&] { inner_->drawFrame(area, quads); });
    }
    Image readFrame() override { return inner_->readFrame(); }
    void keepTargets() override { inner_->keepTargets(); }
    void present() override {
        spent_ += millisecondsOf([&] { presentAndWait(*inner_); });
    }

private:
    template <class Make>
    std::unique_ptr<Texture> timedTexture(Make make) {
        // The timing helper returns only the time, so the texture leaves the lambda through this
        // variable.
        std::unique_ptr<Texture> texture;
        spent_ += millisecondsOf([&] { texture = make(); });
        return texture;
    }

    std::unique_ptr<Renderer> inner_;
    double& spent_;
};

constexpr char kBareBackground[] = "V1_Slide_BG.png";

/// The time of one frame with only a background.
float bareFrame(Renderer& renderer, Picture& background, Size window) {
    // The height is fixed at 640 and the width follows the window's shape: 1440 by 720 gives 1280
    // by 640.
    const Size area{window.width * 640 / window.height, 640};
    DrawList list(Rect::of(area));
    list.addTexture(background.texture(),
                    Transform::shift(area.center() - background.size().center()), {});
    return static_cast<float>(millisecondsOf([&] {
        renderer.drawFrame(area, list.sorted());
        presentAndWait(renderer);
    }));
}

struct Baseline {
    double frame;
    double megabytes;
};

Baseline measureBareWindow(Size size) {
    const auto renderer =
        sdl::makeRenderer(GameApp::windowSettings(), {.size = size, .offscreen = true});
    Assets assets(defaultAssetFolder(), *renderer);
    const auto picture = assets.picture(kBareBackground);
    std::vector<float> frames(600);
    for (float& frame : frames) frame = bareFrame(*renderer, *picture, size);
    // Memory is read while the renderer and the picture are still alive, so it includes what a
    // bare window costs.
    return {percentile(frames, 0.5), residentMegabytes()};
}

// In a process of its own, so that nothing is warm for it and it warms nothing.
void printFirstPicture(const SessionOptions& options) {
    // Read before the fork, so it covers the program's own start; the child adds only the launch
    // of a session.
    const double loading = secondsSinceProgramStart();
    if (fork() == 0) {
        {
            // The inner block destroys the session before _exit, which runs no destructors and
            // flushes no streams; hence also the explicit fflush.
            std::optional<Session> session;
            const double launching =
                millisecondsOf([&] { session.emplace(options).look(); }) / 1000;
            fmt::print("first picture: {:.2f} s after the program's start\n\n",
                       loading + launching);
        }
        std::fflush(stdout);
        _exit(0);
    }
    wait(nullptr);
}

struct SceneTimes {
    std::string scene;
    std::vector<float> frames;
    std::vector<float> ownWork;
    std::vector<float> bareFrames;  ///< one after each of the scene's frames
    double slowestEntry = 0;
};

class Stopwatch {
public:
    void measure(Session& session, const Callback& step) {
        // A copy, because the step may replace the scene that owns the name.
        const std::string before = session.scene().name;
        inRenderer = 0;
        const double frame = millisecondsOf([&] {
            step();
            current().draw();
            renderer().present();
        });
        SceneTimes& times = timesOf(session.scene().name);
        // A frame that changed the scene counts only as an entry, so loading does not distort the
        // new scene's median.
        if (times.scene != before) {
            times.slowestEntry = std::max(times.slowestEntry, frame);
        } else {
            times.frames.push_back(static_cast<float>(frame));
            // A frame of 9 ms with 7 ms in the renderer leaves 2 ms of own work. What the bare
            // frame below adds to inRenderer is dropped by the reset at the next call.
            times.ownWork.push_back(static_cast<float>(frame - inRenderer));
            if (bareBackground) {
                times.bareFrames.push_back(bareFrame(renderer(), *bareBackground, size));
                // The player looks at the frame last handed to the renderer: the game's again,
                // drawn to the end so that the next frame's time does not take it in.
                current().draw();
                presentAndWait(renderer());
            }
        }
        // Sampled outside the timed part, so reading the memory does not lengthen a frame. It also
        // happens on entering a scene that has no frames yet.
        if (times.frames.size() % 30 == 0)
            peakMegabytes = std::max(peakMegabytes, residentMegabytes());
    }

    void print(double bareFrameAlone) const {
        fmt::print("bare frame, alone before the play: {:.2f} ms\n\n", bareFrameAlone);
        fmt::print(
            "| scene | median ms | bare ms | x bare | 99th ms | own work, 99th ms | entry ms "
            "|\n|---|--:|--:|--:|--:|--:|--:|\n");
        for (const SceneTimes& times : scenes_) {
            // A median of 6 ms against a bare 1.5 ms is printed as 4.0 times bare.
            const double median = percentile(times.frames, 0.5);
            const double bare = percentile(times.bareFrames, 0.5);
            fmt::print("| {} | {:.1f} | {:.2f} | {:.1f} | {:.1f} | {:.2f} | {:.0f} |\n",
                       times.scene, median, bare, median / bare, percentile(times.frames, 0.99),
                       percentile(times.ownWork, 0.99), times.slowestEntry);
        }
    }

    double inRenderer = 0;
    /// When set, a bare frame is timed in turn with each of the scenes' frames, so that both meet
    /// the same load on the machine.
    std::shared_ptr<Picture> bareBackground;
    Size size;
    double peakMegabytes = 0;

private:
    // Scenes stay in the order in which they were first met. The reference is good only until the
    // next call, as adding a scene may move the vector's contents.
    SceneTimes& timesOf(const std::string& scene) {
        const auto found = std::ranges::find(scenes_, scene, &SceneTimes::scene);
        return found != scenes_.end() ? *found : scenes_.emplace_back(SceneTimes{scene});
    }

    std::vector<SceneTimes> scenes_;
};

}  // namespace

bool runBench(const SessionOptions& given) {
    SessionOptions options = given;
    options.pixels = true;
    // Has to come first: the child process inherits whatever this one has already set up.
    printFirstPicture(options);
    const Baseline bare = measureBareWindow(options.size);

    // Declared before the session, whose renderer wrapper and frame hook both refer to it.
    Stopwatch watch;
    options.wrapRenderer = [&](auto inner) {
        return std::make_unique<TimedRenderer>(std::move(inner), watch.inRenderer);
    };
    Session session(options);
    Player player(session);
    watch.bareBackground = assets().picture(kBareBackground);
    watch.size = options.size;
    session.aroundFrame = [&](const Callback& step) { watch.measure(session, step); };
    playThrough(player, 1, kLevelCount);
    // Releases the background before memory is read and ends the bare frames for the later laps.
    watch.bareBackground.reset();
    const double afterFirstLap = residentMegabytes();
    // Printed now, because the later laps add frames to the same lists.
    watch.print(bare.frame);

    // The further laps are for memory alone, and a picture now and then loads all there is.
    session.aroundFrame = [&, frames = 0](const Callback& step) mutable {
        // Fourteen frames in fifteen only advance the game, which keeps the laps quick; the
        // fifteenth is drawn and can update the memory peak.
        ++frames % 15 == 0 ? watch.measure(session, step) : step();
    };
    for (int lap = 2; lap <= 3; ++lap) playThrough(player, 1, kLevelCount);
    fmt::print(
        "\nmemory above a bare window of {:.0f} MB: {:.0f} MB at most, {:.0f} MB after lap 1, "
        "{:.0f} MB after lap 3\n",
        bare.megabytes, watch.peakMegabytes - bare.megabytes, afterFirstLap - bare.megabytes,
        residentMegabytes() - bare.megabytes);
    return hadAllAssets(session);
}

}  // namespace quorvamel::playtest
