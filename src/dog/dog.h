#pragma once

#include <array>

#include "app/prelude.h"

namespace quorvamel {

/// The puppy of the title, the map and the dress-up. The sprite itself is the body; it breathes,
/// pants, blinks and wags from the start.
class Dog : public Sprite {
public:
    /// The categories of clothes are 1 for the back, 2 for the head and 3 for the paws.
    static constexpr int kCategories = 3;
    /// What it wears until told otherwise, by category.
    static constexpr std::array<int, kCategories + 1> kUsualOutfit{0, 2, 8, 4};

    explicit Dog(float restScale);
    static Dog& addTo(Node& parent, Vec2 at, float restScale = 1);

    static std::string itemPicture(int category, int item);
    Sprite& wornItem(int category) const { return *worn_.at(category); }
    void wear(int category, int item);

    /// Has the scene's timers make the puppy look about and move its ears and head.
    void fidgetOn(Node& scene);
    /// Glances somewhere and back.
    void DogEyeBallAnimation();
    /// Wiggles the ears, tilts the head, or both.
    void DogAnimation();

private:
    void addFace();
    void addItem(Node& carrier, int category, const Placement& placement);
    void wiggleEars(float rightEarDegrees);
    void tiltHead();

    Sprite* face_ = nullptr;
    Sprite* leftEar_ = nullptr;
    Sprite* rightEar_ = nullptr;
    Sprite* eyeball_ = nullptr;
    std::array<Sprite*, kCategories + 1> worn_{};
};

}  // namespace quorvamel
