/*
 * Runs a frame in two halves, step and draw, and holds the queue through which other threads reach
 * the frame thread. postToFrameThread adds work to a list under a mutex, step takes the whole list
 * and runs it before the director moves on, and draw turns the running scene into sorted quads for
 * the renderer. The registration is the engine's first member, so the global pointer is set before
 * the services are built and cleared after they are destroyed.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <mutex>

namespace engine {
namespace {

Engine* instance = nullptr;

struct Posted {
    Callback work;
    std::string_view kind;
};

std::mutex postedMutex;
std::vector<Posted> posted;
// Until the first engine ends, work waits for an engine; after that only while one runs.
bool takesWork = true;
bool engineRuns = false;

// Swaps the whole queue out under the lock and lets the caller run it without the lock. Work that
// posts more work therefore does not deadlock, and what it posts waits for the next frame.
std::vector<Posted> takePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

void takeWork(bool takes) {
    const std::scoped_lock lock(postedMutex);
    takesWork = engineRuns = takes;
    if (!takes) posted.clear();
}

// Beyond the bound at most one work of each kind waits.
void dropEarlierBeyondTheBound(std::string_view kind) {
    // Needs at least kMostWaitingWork entries, or this iterator would lie past the end. Entries
    // before it keep their turn: with 10,001 waiting and a "press" last, a new "press" replaces
    // only that one.
    const auto beyond = posted.begin() + static_cast<std::ptrdiff_t>(kMostWaitingWork);
    const auto earlier = std::find_if(beyond, posted.end(),
                                      [kind](const Posted& work) { return work.kind == kind; });
    if (earlier != posted.end()) posted.erase(earlier);
}

}  // namespace

Engine::Registration::Registration(Engine& engine) {
    assert(!instance);
    instance = &engine;
    takeWork(true);
}

Engine::Registration::~Registration() {
    takeWork(false);
    instance = nullptr;
}

// The services read the member backends, because devices has been moved from by then.
Engine::Engine(Backends devices, EngineSettings settings)
    : tracer(std::move(settings.tracer)),
      backends(std::move(devices)),
      view(backends.renderer->frameSize()),
      assets(std::move(settings.assetFolder), *backends.renderer),
      audio(*backends.mixer, assets),
      store(settings.dataFolder),
      random(settings.seed),
      director(input) {
    std::srand(settings.seed);
}

void Engine::step(double seconds) {
    store.report();
    // Posted work runs even while animating is false; only the director stands still.
    for (const Posted& work : takePosted()) work.work();
    if (animating) director.step(seconds);
}

void Engine::draw() {
    Scene* scene = director.runningScene();
    DrawList list = scene ? drawList(*scene) : DrawList(Rect::of(view.windowSize()));
    backends.renderer->drawFrame(view.windowSize(), list.sorted());
}

void Engine::stopAnimation() {
    animating = false;
    backends.renderer->keepTargets();
}

DrawList Engine::drawList(Scene& scene) const {
    DrawList list(Rect::of(view.windowSize()));
    scene.render(list, {});
    return list;
}

Engine& current() {
    assert(instance);
    return *instance;
}

int randomInt(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(randomEngine());
}

float randomReal(float lowest, float limit) {
    return std::uniform_real_distribution(lowest, limit)(randomEngine());
}

void trace(std::string_view kind, std::string_view what) {
    if (instance && instance->tracer) instance->tracer(kind, what);
}

void postToFrameThread(std::string_view kind, Callback work, Waiting waiting,
                       WithoutEngine without) {
    const std::scoped_lock lock(postedMutex);
    if (!takesWork || (without == WithoutEngine::IsDropped && !engineRuns)) return;
    // Only the very last entry is replaced, so the order among kinds holds: move, press, move
    // stays three entries.
    if (waiting == Waiting::Latest && !posted.empty() && posted.back().kind == kind) {
        posted.back().work = std::move(work);
        return;
    }
    if (posted.size() >= kMostWaitingWork) dropEarlierBeyondTheBound(kind);
    posted.push_back({std::move(work), kind});
}

}  // namespace engine
