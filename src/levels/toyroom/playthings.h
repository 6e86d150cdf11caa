#pragma once

#include "levels/common/draggable.h"

// What lies about the toy room and is put away by hand.
namespace quorvamel::toyroom {

/// Six toys, each with its own place on the shelves.
class Toys {
public:
    explicit Toys(Level& level);

    void wake() { toys_.wake(); }
    /// Where the toys belong. Each shows its toy once that has been brought.
    const std::vector<Sprite*>& places() const { return places_; }

    Signal<> putAway;

private:
    void ToyMethodMove_5();
    Sprite& place() const { return *places_[toys_.index()]; }

    Level& level_;
    std::vector<Sprite*> places_;
    Pieces toys_;
};

/// Eight blocks, which fill their box in the order of dropping.
class Cubs {
public:
    /// The box is the level's, since the room's furniture is drawn between it and the blocks.
    Cubs(Level& level, Sprite& box);

    void wake() { cubs_.wake(); }

    Signal<> putAway;

private:
    void ToyMethodMove_6();
    void fillSlot(const Sprite& cub);

    Level& level_;
    Sprite& box_;
    std::vector<Sprite*> slots_;
    Pieces cubs_;
};

}  // namespace quorvamel::toyroom
