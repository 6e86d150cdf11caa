#include "playtest/session.h"

#include <SDL.h>

#include <array>

#include "app/globals.h"
#include "desktop/launch_options.h"
#include "engine/null/null_backends.h"
#include "engine/sdl/sdl_backends.h"
#include "playtest/ink_renderer.h"

namespace quorvamel::playtest {
namespace {

constexpr double kFirstLaunch = 1'709'640'000;  // 5 March 2024, noon UTC

long framesIn(double seconds) {
    return std::lround(seconds / Session::kFrame);
}

bool beginsWithWords(std::string_view text, std::string_view words) {
    return words.empty() || text == words || (text.starts_with(words) && text[words.size()] == ' ');
}

/// Passes all playing on to another mixer, and hears what the real mixer would play at a volume
/// above 0: it sets the effects' volume on every channel and the music's apart, each in whole
/// steps of its own, so that a volume that rounds to no step is silent.
class ListeningMixer : public Mixer {
public:
    static constexpr int kSteps = 128;  // of the real mixer's volume, from silent to full

    ListeningMixer(std::unique_ptr<Mixer> inner, std::function<void(std::string, std::string)> hear)
        : inner_(std::move(inner)), hear_(std::move(hear)) {
        channels_.fill(kSteps);
    }

    bool playMusic(const std::filesystem::path& file) override {
        if (!inner_->playMusic(file)) return false;
        if (music_ > 0) hear_("music", file.filename().string());
        return true;
    }
    bool playEffect(int channel, const std::filesystem::path& file, bool loop) override {
        if (!inner_->playEffect(channel, file, loop)) return false;
        if (channel >= 0 && channel < kChannels && channels_[channel] > 0)
            hear_("sound", file.filename().string());
        return true;
    }
    bool isPlaying(int channel) const override { return inner_->isPlaying(channel); }
    void stop(int channel) override { inner_->stop(channel); }
    void stopMusic() override { inner_->stopMusic(); }
    void setPaused(bool paused) override { inner_->setPaused(paused); }
    void setVolumes(float music, float effects) override {
        music_ = steps(music);
        channels_.fill(steps(effects));
        inner_->setVolumes(music, effects);
    }

private:
    static int steps(float volume) { return static_cast<int>(std::lround(volume * kSteps)); }

    std::unique_ptr<Mixer> inner_;
    std::function<void(std::string, std::string)> hear_;
    int music_ = kSteps;
    std::array<int, kChannels> channels_{};
};

}  // namespace

// Asked whether to quit, the player would rather go on.
Session::Session(SessionOptions options)
    : options_(std::move(options)), host_([] { return false; }) {
    if (options_.data.empty()) options_.data = temporary_.emplace().path();
    host_.answers = options_.host;
    passFrames(0);
    launch();
}

void Session::launch() {
    EngineSettings settings{defaultAssetFolder(), options_.data, options_.seed};
    requireAssetFolder(settings.assetFolder);
    settings.tracer = [this](std::string_view kind, std::string_view what) {
        trace_.push_back({time(), std::string(kind), std::string(what)});
        if (options_.listener) options_.listener(kind, what);
    };
    game_.emplace(makeBackends(), std::move(settings), host_, analytics_);
    host_.reportLoadedAds();
    // What the launch saved is told of before the first frame, however fast the disk.
    game_->engine().store.waitUntilWritten();
    game_->engine().step(0);
    game_->engine().draw();
    game_->engine().store.waitUntilWritten();
}

Backends Session::makeBackends() {
    Backends backends = null::makeBackends(options_.size, wallClock_);
    if (options_.pixels) {
        backends.renderer = sdl::makeRenderer(GameApp::windowSettings(),
                                              {.size = options_.size, .offscreen = true});
    }
    auto ink = std::make_unique<InkRenderer>(std::move(backends.renderer));
    ink_ = ink.get();
    backends.renderer = std::move(ink);
    if (options_.wrapRenderer)
        backends.renderer = options_.wrapRenderer(std::move(backends.renderer));
    // What the game hands the mixer may be changed on the way, and is heard as it arrives.
    backends.mixer = std::make_unique<ListeningMixer>(
        std::move(backends.mixer), [this](std::string kind, std::string sound) {
            heard_.push_back({time(), std::move(kind), std::move(sound)});
        });
    if (options_.wrapMixer) backends.mixer = options_.wrapMixer(std::move(backends.mixer));
    return backends;
}

void Session::passFrames(long frames) {
    frames_ += frames;
    wallClock_ = kFirstLaunch + time();
}

void Session::frame() {
    passFrames(1);
    const Callback step = [this] {
        game_->engine().step(kFrame);
        game_->engine().draw();
    };
    aroundFrame ? aroundFrame(step) : step();
    // The frame has not waited for the disk; the clock stands still until the disk has caught up,
    // so that the trace is the same on any disk.
    game_->engine().store.waitUntilWritten();
}

void Session::wait(double seconds) {
    for (long left = framesIn(seconds); left > 0; --left) frame();
}

// The finger is on the window where the point is drawn: the frame covers it all.
SDL_Point Session::windowPixel(Vec2 point) const {
    const Rect area = shown().area();
    const Vec2 share{(point.x - area.x) / area.width, 1 - (point.y - area.y) / area.height};
    return {static_cast<int>(std::lround(share.x * static_cast<float>(options_.size.width))),
            static_cast<int>(std::lround(share.y * static_cast<float>(options_.size.height)))};
}

void Session::tell(std::string_view what) {
    if (options_.touches) *options_.touches << frames_ + 1 << ' ' << what << '\n';
}

void Session::takeEvent(const SDL_Event& event) {
    sdl::takeEvent(event, game_->engine(), game_->application());
    frame();
}

void Session::press(Vec2 point) {
    const SDL_Point pixel = windowPixel(point);
    tell(fmt::format("down {} {}", pixel.x, pixel.y));
    takeEvent(
        {.button = {
             .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = pixel.x, .y = pixel.y}});
}

void Session::move(Vec2 point) {
    const SDL_Point pixel = windowPixel(point);
    tell(fmt::format("move {} {}", pixel.x, pixel.y));
    takeEvent({.motion = {.type = SDL_MOUSEMOTION, .x = pixel.x, .y = pixel.y}});
}

void Session::release() {
    tell("up");
    takeEvent({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
}

void Session::back() {
    tell("back");
    takeEvent({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
}

void Session::goToLevel(int level) {
    flow.WhichLevel = flow.WhichLevelNext = level;
    flow.SubLevel = flow.V7_Complete = 0;
    quorvamel::goToLevel(level);
    frame();
}

void Session::show(std::unique_ptr<Scene> scene) {
    director().replaceAllScenes(std::move(scene));
    frame();
}

void Session::tap(Vec2 point) {
    press(point);
    release();
}

void Session::background() {
    input().release();
    game_->application().onBackground();
}

void Session::foreground() {
    game_->application().onForeground();
}

void Session::restart(double secondsAway) {
    missingBeforeRestart_ = missingAssets();
    game_.reset();
    passFrames(framesIn(secondsAway));
    launch();
}

Image Session::look() {
    game_->engine().draw();
    return renderer().readFrame();
}

const InkFrame& Session::shown() const {
    return ink_->shown();
}

void Session::shot(const std::filesystem::path& file) {
    if (!options_.pixels || !sdl::savePng(look(), file)) {
        throw std::runtime_error("cannot save " + file.string());
    }
}

int Session::count(std::string_view kind, std::string_view what) const {
    return static_cast<int>(std::ranges::count_if(trace_, [&](const TraceLine& line) {
        return line.kind == kind && beginsWithWords(line.what, what);
    }));
}

std::set<std::string> Session::missingAssets() const {
    std::set<std::string> names = missingBeforeRestart_;
    names.insert(assets().unusable().begin(), assets().unusable().end());
    return names;
}

}  // namespace quorvamel::playtest
