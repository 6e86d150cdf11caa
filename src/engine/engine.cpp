#include "engine/engine.h"

#include <cassert>
#include <mutex>

namespace engine {
namespace {

Engine* instance = nullptr;

std::mutex postedMutex;
std::vector<Callback> posted;
std::string_view lastPostedKind;

std::vector<Callback> takePosted() {
    const std::scoped_lock lock(postedMutex);
    lastPostedKind = {};
    return std::exchange(posted, {});
}

}  // namespace

Engine::Registration::Registration(Engine& engine) {
    assert(!instance);
    instance = &engine;
}

Engine::Registration::~Registration() {
    instance = nullptr;
    takePosted();
}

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
    for (const Callback& work : takePosted()) work();
    if (animating) director.step(seconds);
}

void Engine::draw() {
    DrawList list(Rect::of(view.windowSize()));
    if (Scene* scene = director.runningScene()) scene->render(list, {});
    backends.renderer->drawFrame(view.windowSize(), list.sorted());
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

void postToFrameThread(Callback work, std::string_view kind) {
    const std::scoped_lock lock(postedMutex);
    if (!kind.empty() && !posted.empty() && kind == lastPostedKind) {
        posted.back() = std::move(work);
    } else if (posted.size() < kMostWaitingWork) {
        posted.push_back(std::move(work));
        lastPostedKind = kind;
    }
}

}  // namespace engine
