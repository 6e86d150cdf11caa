// Loaded before a program that draws through SDL's renderer, this tells when its first picture was
// up and how much memory it held. Given a file of touches, as `playtest play --touches` writes
// them, it also plays the program by them: on the main thread each frame takes 1/60 s of a clock
// of its own, which starts where the play-test's does, and the random seed is the play-test's.
//
//   SPEED_REPORT   the file to append "first-picture SECONDS" and, after the touches,
//                  "frames N", "peak KiB" and "resident KiB" to
//   SPEED_TOUCHES  the touches, a line each: FRAME down X Y, FRAME move X Y, FRAME up, FRAME back
//   SPEED_SEED     the random seed, 1 by default
//
// Once the last touch is two seconds past, the program is asked to quit.

#include <SDL.h>
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The library's own clocks and seed, taken in place of the real ones.
extern "C" std::int64_t steadyNow() __asm__("_ZNSt6chrono3_V212steady_clock3nowEv");
extern "C" std::int64_t systemNow() __asm__("_ZNSt6chrono3_V212system_clock3nowEv");
extern "C" unsigned randomValue(void* device) __asm__("_ZNSt13random_device9_M_getvalEv");

namespace {

constexpr std::int64_t kFirstLaunch = 1'709'640'000;  // the play-test's, in seconds
constexpr long kSettleFrames = 120;
constexpr Sint32 kOurFinger = 4242;  ///< tells the touches played from the display's pointer

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool onMainThread() {
    return syscall(SYS_gettid) == getpid();
}

struct Touch {
    Uint32 type;
    int x = 0;
    int y = 0;
};

class Replay {
public:
    Replay() {
        if (const char* report = std::getenv("SPEED_REPORT")) report_ = report;
        const char* touches = std::getenv("SPEED_TOUCHES");
        if (!touches) return;
        if (const char* seed = std::getenv("SPEED_SEED")) seed_ = std::strtoul(seed, nullptr, 10);
        std::ifstream file(touches);
        if (!file) fail(std::string("cannot read ") + touches);
        for (std::string line; std::getline(file, line);) read(line);
        playing_ = true;
    }

    bool playing() const { return playing_; }
    unsigned seed() const { return seed_; }
    /// Nanoseconds of the frames so far.
    std::int64_t elapsed() const { return frames_ * 1'000'000'000 / 60; }

    void firstPicture() {
        static auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        if (finish) finish();
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        write("first-picture " + std::to_string(now.tv_sec) + "." + nanoseconds(now.tv_nsec));
    }

    // The frame's events have all been taken: the next frame begins.
    void endFrame() {
        ++frames_;
        const auto found = touches_.find(frames_);
        if (found != touches_.end()) {
            for (const Touch& touch : found->second) push(touch);
        }
        if (frames_ == last_ + kSettleFrames) {
            write("frames " + std::to_string(frames_));
            writeMemory();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }

    static bool isOurs(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return event.button.which == static_cast<Uint32>(kOurFinger);
            case SDL_MOUSEMOTION:
                return event.motion.which == static_cast<Uint32>(kOurFinger);
            default:
                return true;
        }
    }

private:
    [[noreturn]] static void fail(const std::string& why) {
        std::fprintf(stderr, "replay: %s\n", why.c_str());
        std::_Exit(EXIT_FAILURE);
    }

    static std::string nanoseconds(long value) {
        char text[16];
        std::snprintf(text, sizeof text, "%09ld", value);
        return text;
    }

    // Each touch comes in the frame after the one written: the play-test counts its launch as
    // frame 0, and the program's first frame takes no time.
    void read(const std::string& line) {
        std::istringstream words(line);
        long frame = 0;
        std::string what;
        Touch touch{};
        if (!(words >> frame >> what)) fail("bad line: " + line);
        if (what == "down" || what == "move") {
            if (!(words >> touch.x >> touch.y)) fail("bad line: " + line);
            touch.type = what == "down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEMOTION;
        } else if (what == "up") {
            touch.type = SDL_MOUSEBUTTONUP;
        } else if (what == "back") {
            touch.type = SDL_KEYUP;
        } else {
            fail("cannot play: " + line);
        }
        touches_[frame].push_back(touch);
        last_ = std::max(last_, frame);
    }

    static void push(const Touch& touch) {
        SDL_Event event{};
        event.type = touch.type;
        if (touch.type == SDL_MOUSEMOTION) {
            event.motion.which = kOurFinger;
            event.motion.x = touch.x;
            event.motion.y = touch.y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else if (touch.type == SDL_KEYUP) {
            event.key.keysym.sym = SDLK_ESCAPE;
            event.key.state = SDL_RELEASED;
        } else {
            event.button.which = kOurFinger;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = touch.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = touch.x;
            event.button.y = touch.y;
        }
        SDL_PushEvent(&event);
    }

    void writeMemory() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            std::istringstream words(line);
            std::string name;
            long kibibytes = 0;
            words >> name >> kibibytes;
            if (name == "VmHWM:") write("peak " + std::to_string(kibibytes));
            if (name == "VmRSS:") write("resident " + std::to_string(kibibytes));
        }
    }

    void write(const std::string& line) const {
        if (report_.empty()) return;
        std::ofstream(report_, std::ios::app) << line << '\n';
    }

    std::string report_;
    bool playing_ = false;
    unsigned seed_ = 1;
    std::map<long, std::vector<Touch>> touches_;
    long last_ = 0;
    long frames_ = 0;
};

Replay& replay() {
    static Replay instance;
    return instance;
}

}  // namespace

extern "C" std::int64_t steadyNow() {
    static const auto real = next<std::int64_t (*)()>("_ZNSt6chrono3_V212steady_clock3nowEv");
    static const std::int64_t start = real();
    if (!replay().playing() || !onMainThread()) return real();
    return start + replay().elapsed();
}

extern "C" std::int64_t systemNow() {
    static const auto real = next<std::int64_t (*)()>("_ZNSt6chrono3_V212system_clock3nowEv");
    if (!replay().playing() || !onMainThread()) return real();
    return kFirstLaunch * 1'000'000'000 + replay().elapsed();
}

extern "C" unsigned randomValue(void* device) {
    static const auto real = next<unsigned (*)(void*)>("_ZNSt13random_device9_M_getvalEv");
    return replay().playing() ? replay().seed() : real(device);
}

extern "C" int SDL_PollEvent(SDL_Event* event) {
    static const auto real = next<int (*)(SDL_Event*)>("SDL_PollEvent");
    for (;;) {
        if (!real(event)) {
            if (replay().playing()) replay().endFrame();
            return 0;
        }
        // The display's pointer is nobody's finger while the touches play.
        if (!replay().playing() || Replay::isOurs(*event)) return 1;
    }
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    static bool first = true;
    real(renderer);
    if (std::exchange(first, false)) replay().firstPicture();
}
