#include "engine/director.h"

#include "engine/engine.h"

namespace engine {
namespace {

// After a stall the game goes on where it was instead of jumping ahead.
constexpr double kLongestStep = 0.1;

}  // namespace

// Nodes may talk to the director as they die, so they go while it is whole.
Director::~Director() {
    changes_.clear();
    stack_.clear();
    retired_.clear();
}

void Director::request(Drop drop, std::unique_ptr<Scene> scene) {
    changes_.push_back({drop, std::move(scene)});
}

void Director::step(double seconds) {
    settle();
    Scene* scene = runningScene();
    if (scene) input_.deliver(*scene);
    if (!paused_) {
        offstage_.advance(std::min(seconds, kLongestStep));
        if (scene) scene->advance(std::min(seconds, kLongestStep));
    }
    settle();
}

void Director::settle() {
    input_.forgetRemovedNodes();
    retired_.clear();
    for (Change& change : std::exchange(changes_, {})) apply(std::move(change));
}

void Director::apply(Change change) {
    if (!change.scene && stack_.size() < 2) return;
    input_.abandonTouch();
    input_.enabled = true;
    if (change.drop == Drop::All) stack_.clear();
    if (change.drop == Drop::Top && !stack_.empty()) stack_.pop_back();
    if (change.scene) stack_.push_back(std::move(change.scene));
    trace("scene", stack_.back()->name);
}

}  // namespace engine
