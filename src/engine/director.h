#pragma once

#include <memory>
#include <vector>

#include "engine/input.h"
#include "engine/layer.h"

namespace engine {

/// Runs the scene on top of a stack. Scene changes take effect between frames, and the scene
/// that a change brings to the top takes input.
class Director {
public:
    explicit Director(Input& input) : input_(input) {}
    ~Director();

    void replaceScene(std::unique_ptr<Scene> scene) { request(Drop::Top, std::move(scene)); }
    /// Also drops the scenes that the running one covers.
    void replaceAllScenes(std::unique_ptr<Scene> scene) { request(Drop::All, std::move(scene)); }
    /// The covered scene stands still until it is uncovered.
    void pushScene(std::unique_ptr<Scene> scene) { request(Drop::None, std::move(scene)); }
    /// Does nothing to the last scene.
    void popScene() { request(Drop::Top, nullptr); }

    /// Null until the first scene runs.
    Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    std::size_t depth() const { return stack_.size(); }

    /// Stops actions and timers, not drawing or touches.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Asks the frame loop to finish.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// A node outside every scene, for timers that outlive scene changes.
    Node& offstage() { return offstage_; }

    /// One frame without its drawing: input, then time, then scene changes.
    void step(double seconds);
    /// Keeps a removed node alive to the end of the frame.
    void retire(std::unique_ptr<Node> node) { retired_.push_back(std::move(node)); }

private:
    enum class Drop { None, Top, All };
    struct Change {
        Drop drop;
        std::unique_ptr<Scene> scene;
    };

    void request(Drop drop, std::unique_ptr<Scene> scene);
    void apply(Change change);
    void settle();

    Input& input_;
    Node offstage_;
    std::vector<std::unique_ptr<Scene>> stack_;
    std::vector<Change> changes_;
    std::vector<std::unique_ptr<Node>> retired_;
    bool paused_ = false;
    bool ended_ = false;
};

}  // namespace engine
