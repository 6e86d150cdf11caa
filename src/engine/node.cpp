/*
 * Keeps the scene tree: it adopts and removes children, orders them, maps between their spaces and
 * runs their actions. One sorted walk serves both rendering and collecting nodes, so input, which
 * goes through the collected list backwards, follows the drawing order. Actions and timers share
 * one list of playbacks and differ only by name, which is empty for an action. Removal and
 * stopping set marks first, so that loops already under way can skip what has gone.
 */
#include "engine/node.h"

#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/particles.h"
#include "engine/sprite.h"

namespace engine {

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement) {
    // The placement overwrites whatever the child's constructor set in these fields, so a caller
    // that wants to keep such values must pass them in, as makeScene does with scale and anchor.
    child->position = placement.at;
    child->z = placement.z;
    child->scale = placement.scale;
    child->anchor = placement.anchor;
    child->rotation = placement.rotation;
    child->opacity = placement.opacity;
    child->visible = placement.visible;
    child->globalZ = placement.globalZ;
    child->parent_ = this;
    child->arrival_ = arrivals_++;
    children_.push_back(std::move(child));
}

Sprite& Node::addSprite(std::string_view picture, const Placement& placement) {
    return emplace<Sprite>(placement, picture);
}

Particles& Node::addParticles(std::string_view file, const Placement& placement) {
    return emplace<Particles>(placement, file);
}

Layer& Node::addLayer(const Placement& placement) {
    return emplace<Layer>(placement);
}

void Node::remove() {
    if (!parent_) return;
    // Marks the whole subtree, since input and advance may hold pointers to any node in it.
    for (Node* node : inDrawingOrder()) node->removed_ = true;
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // The director takes ownership, which leaves an empty pointer in the list for the next line to
    // erase.
    director().retire(std::move(*self));
    siblings.erase(self);
}

template <class OnChild, class OnSelf>
void Node::traverse(OnChild onChild, OnSelf onSelf) {
    const auto rank = [](const auto& child) { return std::pair(child->z, child->arrival_); };
    // z can change from outside at any time, so the order is checked on every walk. Arrival
    // numbers settle equal z, so siblings keep the order in which they were added.
    if (!std::ranges::is_sorted(children_, {}, rank)) std::ranges::sort(children_, {}, rank);
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z < 0; ++child) onChild(**child);
    onSelf();
    for (; child != children_.end(); ++child) onChild(**child);
}

void Node::collect(std::vector<Node*>& nodes) {
    traverse([&](Node& child) { child.collect(nodes); }, [&] { nodes.push_back(this); });
}

std::vector<Node*> Node::inDrawingOrder() {
    std::vector<Node*> nodes;
    collect(nodes);
    // Stable, so nodes with the same globalZ keep their order from the tree.
    std::ranges::stable_sort(nodes, {}, &Node::globalZ);
    return nodes;
}

void Node::render(DrawList& list, const Transform& parentToWorld) {
    if (!visible) return;
    const Transform world = parentToWorld * toParent();
    traverse([&](Node& child) { child.render(list, world); },
             [&] {
                 // Set right before drawing, because children behind this node have just put
                 // themselves here.
                 list.drawing = this;
                 draw(list, world);
             });
}

Transform Node::toParent() const {
    const Vec2 pivot = size.at(anchor);
    Transform transform = Transform::stretch(scale);
    if (rotation != 0) transform = Transform::turn(rotation) * transform;
    // Chooses the origin so that the anchor lands on the position. With size 100 by 50, a centred
    // anchor, scale 2 and position (200, 100), the scaled pivot is (100, 50) and so is the origin.
    // Positioned by its corner, the node gets (150, 75) instead: its corner would sit at the
    // position at scale 1, and it grows about its anchor.
    transform.origin = position + ((positionedByCorner_ ? pivot : Vec2{}) - transform.step(pivot));
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

bool Node::isHitBy(Vec2 world) const {
    // The box is in the parent's space, so the point is taken there first; a root's parent space
    // is the world.
    return box().contains(parent_ ? parent_->toLocal(world) : world);
}

bool Node::isShown() const {
    return visible && (!parent_ || parent_->isShown());
}

void Node::run(Action action) {
    playbacks_.push_back(std::make_shared<Playback>(*this, std::move(action)));
}

void Node::stopActions() {
    unschedule("");
}

bool Node::isRunningActions() const {
    // A stopped playback stays in the list until the next advance, so it must be left out here.
    return std::ranges::any_of(playbacks_, [](const auto& playback) {
        return playback->name.empty() && !playback->isStopped();
    });
}

void Node::schedule(std::string name, double interval, Callback callback) {
    startTimer(std::move(name), loop(delay(interval), std::move(callback)));
}

void Node::scheduleOnce(std::string name, double seconds, Callback callback) {
    startTimer(std::move(name), sequence(delay(seconds), std::move(callback)));
}

void Node::startTimer(std::string name, Action action) {
    // Must come before the new timer is added, or it would stop that one too.
    unschedule(name);
    playbacks_.push_back(std::make_shared<Playback>(*this, std::move(action), std::move(name)));
}

void Node::unschedule(std::string_view name) {
    for (const auto& playback : playbacks_) {
        if (playback->name == name) playback->stop();
    }
}

void Node::unscheduleAll() {
    for (const auto& playback : playbacks_) {
        if (!playback->name.empty()) playback->stop();
    }
}

void Node::advance(double seconds) {
    std::vector<Node*> nodes;
    collect(nodes);
    // Shared copies keep the playbacks alive and the loop valid while callbacks start or stop
    // others. What they start is not in this list and waits for the next frame.
    std::vector<std::shared_ptr<Playback>> due;
    for (Node* node : nodes) {
        std::erase_if(node->playbacks_, std::mem_fn(&Playback::isStopped));
        due.insert(due.end(), node->playbacks_.begin(), node->playbacks_.end());
    }
    for (const auto& playback : due) {
        if (!playback->node.removed_) playback->advance(seconds);
    }
    // Also reaches nodes that a callback has just removed, which relies on their living to the end
    // of the frame.
    for (Node* node : nodes) node->update(seconds);
}

}  // namespace engine
