#include "jni/game_runtime.h"

#include <atomic>
#include <mutex>
#include <optional>

#include "engine/sdl/sdl_backends.h"
#include "game/game.h"
#include "jni/java.h"
#include "jni/jni_host.h"

namespace quorvamel {
namespace {

struct Runtime {
    Runtime(JNIEnv& env, Size window, EngineSettings settings)
        : host(env),
          game(sdl::makeBackends(GameApp::windowSettings(), {.size = window}), std::move(settings),
               host, analytics) {}

    JniHost host;
    LoggedAnalytics analytics;
    Game game;
};

// Not a smart pointer: a JVM may exit on any thread, and only the frame thread can close the
// window.
std::atomic<Runtime*> runtime = nullptr;
// Held while a game is launched, runs a frame or is closed, so that no two threads are ever inside
// the game at once. Recursive, because a host may call a native from inside a call that the game
// makes to it.
std::recursive_mutex lifecycle;

// Threads are numbered as they first call in. Unlike an id, which the system hands on to a thread
// that starts after one has ended, a number is never given to another thread.
std::atomic<std::uint64_t> threadsSeen = 0;
thread_local const std::uint64_t thisThread = ++threadsSeen;
// The thread that launched last, which alone runs frames: a new activity brings a new GL thread.
std::atomic<std::uint64_t> frameThread = 0;

// What the frame thread is in the middle of. A host may call back in from inside a call of the
// game's, and none of these may start under another.
enum class Doing { Nothing, Launching, Frame, Closing };
thread_local Doing doing = Doing::Nothing;

// Says what the thread is doing for as long as it lives.
class Busy {
public:
    explicit Busy(Doing what) : before_(std::exchange(doing, what)) {}
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy() { doing = before_; }

private:
    Doing before_;
};

// The desktop's limit too: no window is larger on either side.
constexpr int kLongestSide = 8192;

void refuse(JNIEnv& env, const char* why) {
    env.ThrowNew(env.FindClass("java/lang/IllegalStateException"), why);
}

Game& game() {
    return runtime.load()->game;
}

struct LaunchRequest {
    Size window;
    EngineSettings settings;
    std::uint64_t number = 0;  ///< counts the launches asked for while a game runs
};

// A launch asked for while a game runs. The frame thread relaunches that game, but if it ends
// first, the launch opens the next game once the old one has closed. Under the lifecycle mutex.
std::optional<LaunchRequest> waitingLaunch;
std::uint64_t launchesWaited = 0;

LaunchRequest request(JNIEnv& env, jstring assets, jstring data, jint width, jint height) {
    if (width <= 0 || height <= 0) throw std::runtime_error("the window has no size");
    if (width > kLongestSide || height > kLongestSide) {
        throw std::runtime_error(
            fmt::format("the window is wider or taller than {}", kLongestSide));
    }
    LaunchRequest asked{
        {static_cast<float>(width), static_cast<float>(height)},
        {java::toText(env, assets), java::toText(env, data), std::random_device()()}};
    requireAssetFolder(asked.settings.assetFolder);
    return asked;
}

// Leaves the window free for whichever thread launches next.
void open(JNIEnv& env, LaunchRequest asked) {
    {
        const Busy launching(Doing::Launching);
        runtime = new Runtime(env, asked.window, std::move(asked.settings));
    }
    sdl::releaseContext();
}

// Only a launch asked for after the quit may open the next game, not one that came before it.
void forgetWaitingLaunch(std::uint64_t number) {
    const std::scoped_lock lock(lifecycle);
    if (waitingLaunch && waitingLaunch->number == number) waitingLaunch.reset();
}

// A new activity brings a new application object, whose birth ends the old one's music, and maybe
// a window of another size, which the game then fills with what it shows.
void relaunch(Size window, std::uint64_t number) {
    if (director().hasEnded()) return;
    forgetWaitingLaunch(number);
    renderer().resizeWindow(window);
    const std::string music = audio().music();
    game().initApp();
    if (!music.empty()) audio().playMusic(music);
}

// Under the lifecycle mutex.
void waitToLaunch(LaunchRequest asked) {
    const Size window = asked.window;
    const std::uint64_t number = asked.number = ++launchesWaited;
    waitingLaunch = std::move(asked);
    postToFrameThread("launch", [=] { relaunch(window, number); });
}

void launch(JNIEnv* env, jobject, jstring assets, jstring data, jint width, jint height) try {
    const std::scoped_lock lock(lifecycle);
    // A launch inside the launch asks for the game that is on its way.
    if (doing == Doing::Launching) return;
    LaunchRequest asked = request(*env, assets, data, width, height);
    frameThread = thisThread;
    if (!runtime && doing != Doing::Closing) return open(*env, std::move(asked));
    waitToLaunch(std::move(asked));
} catch (const std::runtime_error& error) {
    refuse(*env, error.what());
}

void closeGame(JNIEnv& env) try {
    const std::scoped_lock lock(lifecycle);
    {
        const Busy closing(Doing::Closing);
        delete runtime.exchange(nullptr);
    }
    if (waitingLaunch) open(env, *std::exchange(waitingLaunch, std::nullopt));
} catch (const std::runtime_error& error) {
    refuse(env, error.what());
}

// A frame asked for inside another does nothing. The game has not closed yet, so it answers that
// the game goes on unless it has already ended, which the outer frame will then answer too.
bool goesOn() {
    if (doing == Doing::Launching) return true;
    return doing == Doing::Frame && !director().hasEnded();
}

bool onTheFrameThread(JNIEnv& env) {
    if (thisThread == frameThread) return true;
    refuse(env, "frames run on the thread that launched the game last");
    return false;
}

void runFrame(double seconds) {
    const Busy framing(Doing::Frame);
    sdl::runFrame(game().engine(), game().application(), seconds > 0 ? seconds : 0);
}

jboolean frame(JNIEnv* env, jobject, jdouble seconds) {
    if (doing != Doing::Nothing) return goesOn();
    // Refused before the lock too: the frame that holds it may be waiting for this thread.
    if (!runtime || !onTheFrameThread(*env)) return JNI_FALSE;
    const std::scoped_lock lock(lifecycle);
    if (!runtime || !onTheFrameThread(*env)) return JNI_FALSE;
    runFrame(seconds);
    if (director().hasEnded()) closeGame(*env);
    sdl::releaseContext();
    return runtime != nullptr;
}

// Pixels of the window, which may have changed its size since the game launched.
Vec2 toDesign(float x, float y) {
    return view().toDesign(renderer().toFrame({x, y}));
}

void press(JNIEnv*, jobject, jfloat x, jfloat y) {
    postToFrameThread("press", [=] { input().press(toDesign(x, y)); });
}

void move(JNIEnv*, jobject, jfloat x, jfloat y) {
    const auto moveTo = [=] { input().move(toDesign(x, y)); };
    postToFrameThread("move", moveTo, Waiting::Latest);
}

void release(JNIEnv*, jobject) {
    postToFrameThread("release", [] { input().release(); });
}

void back(JNIEnv*, jobject) {
    postToFrameThread(
        "back", [] { input().releaseKey(Key::Back); }, Waiting::InTurn, WithoutEngine::IsDropped);
}

void background(JNIEnv*, jobject) {
    postToFrameThread("background", [] {
        input().release();
        game().application().onBackground();
    });
}

void foreground(JNIEnv*, jobject) {
    postToFrameThread("foreground", [] { game().application().onForeground(); });
}

void quit(JNIEnv*, jobject) {
    postToFrameThread(
        "quit", [] { director().end(); }, Waiting::InTurn, WithoutEngine::IsDropped);
}

}  // namespace

void bindGameRuntime(JNIEnv& env) {
    java::bind(env, "GameRuntime",
               {
                   {"launch", "(Ljava/lang/String;Ljava/lang/String;II)V", launch},
                   {"frame", "(D)Z", frame},
                   {"press", "(FF)V", press},
                   {"move", "(FF)V", move},
                   {"release", "()V", release},
                   {"back", "()V", back},
                   {"background", "()V", background},
                   {"foreground", "()V", foreground},
                   {"quit", "()V", quit},
               });
}

}  // namespace quorvamel
