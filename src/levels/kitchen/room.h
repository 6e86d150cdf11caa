#pragma once

#include "levels/common/dustbin.h"
#include "levels/common/wipe.h"

// What the kitchen's three rooms have in common.
namespace quorvamel::kitchen {

/// In playing order. The number is the room's in its key, its pictures and `SubLevel`.
enum class RoomId { Desk = 1, Fridge, Floor };

inline constexpr std::string_view kFridgeDoorSound = "fridge_Door.mp3";

/// Whether the room is stored as finished.
bool isDone(RoomId room);

/// A scene that the hub pushes over itself, and that pops itself once it is clean.
class Room : public Level {
public:
    /// Celebrates and stores the room as finished; 2 s later returns to the hub.
    void finish();

protected:
    Room(RoomId id, std::string_view name, std::string_view backgroundArt);

private:
    void returnToHub();

    RoomId id_;
};

struct Scrap {
    int art;
    Vec2 at;
    int z = 0;
};

/// Rubbish that goes into a bin which comes from the left.
class Litter {
public:
    /// A "{}" in `pictures` stands for a scrap's art number.
    Litter(Level& level, std::string_view pictures, std::span<const Scrap> scraps,
           const DustbinStyle& bin, float maxY, Callback step);

    /// Brings the bin and then wakes the pieces.
    void begin();
    /// One move of the held piece. `then` runs when the last is in and the bin has left.
    void move(Callback then);

private:
    Pieces pieces_;
    std::vector<Sprite*> sprites_;
    Dustbin bin_;
};

constexpr DustbinStyle binStyle(Vec2 rest, Vec2 arrow, Vec2 drop, int z = 0) {
    return {.rest = rest,
            .waits = kLeftward,
            .z = z,
            .arrow = arrow,
            .drop = drop,
            .coinFlight = CoinFlight::Big,
            .entry = kPanelEntry};
}

constexpr ToolStyle towelStyle(Vec2 rest) {
    return {.art = "V1_Spring_Towel_1.png",
            .rest = rest,
            .waits = kLeftward,
            .drag = {.maxY = 535,
                     .grip = {0, 15},
                     .contact = {0, 10},
                     .contactScale = 2.5,
                     .returnEase = steady}};
}

constexpr ToolStyle brushStyle(float maxY) {
    return {.art = "V2_Tool_Brush.png",
            .rest = {112, 167},
            .waits = kLeftward,
            .drag = {.maxY = maxY,
                     .grip = {0, 10},
                     .contactScale = 2,
                     .returnEase = steady,
                     .releaseStopsEffects = true}};
}

// From the contact node to the dust that the tool raises.
inline constexpr Vec2 kTowelPuff{0, 5};
inline constexpr Vec2 kBrushPuff{0, 30};

/// The dust that the wiping tools raise.
Particles& addWipingDust(Node& parent);

/// A grey, pulsing picture of a thing on the place where it belongs; hidden at first.
Sprite& addGhost(Node& parent, std::string_view picture, Vec2 at, int z = 0);
/// Shows the ghost for as long as the thing is held.
void showWhileHeld(Sprite& ghost, Draggable& thing);
/// Turns the ghost into the thing itself.
void solidify(Sprite& ghost, double seconds);

}  // namespace quorvamel::kitchen
