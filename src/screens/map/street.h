#pragma once

#include <optional>

#include "app/prelude.h"

namespace quorvamel {

/// The scrolling street of the level map, with every level's place as the player has left it.
class Street : public ScrollView {
public:
    /// What a level is tapped by.
    struct Place {
        int level;
        Node* node;
    };

    /// It starts at its right end and takes no touches.
    explicit Street(Size viewSize);

    /// The place under a point of the visible area.
    std::optional<Place> placeAt(Vec2 point) const;
    void sparkleAt(const Place& place) { sparkles_->restartAt(place.node->position); }

private:
    void addBackgrounds();
    void addScenery();
    void addPlacePictures();
    void addLooks();

    std::vector<Place> places_;  ///< where two overlap, the earlier one is tapped
    Particles* sparkles_ = nullptr;
};

}  // namespace quorvamel
