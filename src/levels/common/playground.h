#pragma once

#include "levels/common/dustbin.h"
#include "levels/common/item_list.h"

// What the two playground levels, the slide and the spring ride, have in common.
namespace quorvamel {

struct Litter {
    int art;
    Vec2 rest;
    float rotation = 0;
    bool mirrored = false;
};

/// Rubbish that waits unseen above the playground until it is let fall.
class FallingRubbish : public Pieces {
public:
    FallingRubbish(Level& level, std::span<const Litter> litter, Dustbin& bin, Callback step);

    /// Every piece lands at its rest, still dormant.
    void fall();
    /// The same, and it is live from its landing.
    void fallAndWake();
};

constexpr DustbinStyle playgroundBin(double exitWait) {
    return {.rest = {1039, 110}, .arrow = {1046, 211}, .drop = {1046, 150}, .exitWait = exitWait};
}

/// A level that ends with one choice from a list on the right.
class PlaygroundLevel : public Level {
protected:
    PlaygroundLevel(const LevelInfo& info, int number, const ItemListStyle& choices);

    /// Slides the panel in and shows how long its list is.
    void offerChoices();
    /// Marks an item as the one in use, with a dip of its thumbnail.
    void markChosen(int item);
    /// Rewards a choice that has settled on this node, and lights the Next button.
    void admire(const Node& decorated);

    virtual void apply(int item) = 0;

    Sprite& rays;
    /// At the level's end, as the scene gives way to the loading screen.
    Signal<> finished;

private:
    void finish();

    int number_;
    Sprite& sidePanel_;
    ItemList choices_;
    double thumbnailScale_;
};

}  // namespace quorvamel
