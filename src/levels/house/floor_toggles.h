#pragma once

#include "levels/house/facade.h"

namespace quorvamel::house {

struct FloorTogglesStyle {
    // "{}" stands for the toggle's number.
    std::string_view art;
    std::string_view chosenArt;
    Vec2 upper;
    Vec2 lower;
    Vec2 hint;
};

inline constexpr FloorTogglesStyle kWallToggles{.art = "V9_WallSelected_{}.png",
                                                .chosenArt = "V9_WallSelected_{}_1.png",
                                                .upper = {955, 438},
                                                .lower = {1008, 222},
                                                .hint = {1075, 193}};
inline constexpr FloorTogglesStyle kRoofToggles{.art = "V9_TarisSelected_{}.png",
                                                .chosenArt = "V9_TarisSelected_{}_1.png",
                                                .upper = {980, 555},
                                                .lower = {1009, 330},
                                                .hint = {1072, 302}};

/// Two signs beside the house that choose the floor on which a category works. They start hidden,
/// with the upper floor chosen, and answer presses even while hidden.
class FloorToggles {
public:
    FloorToggles(Level& level, const FloorTogglesStyle& style);
    FloorToggles(const FloorToggles&) = delete;
    FloorToggles& operator=(const FloorToggles&) = delete;

    /// With the tapping hand, unless the child has switched them before.
    void show();
    void hide();
    Floor floor() const { return floor_; }

    Signal<> switched;

private:
    Sprite& addToggle(Floor floor, Vec2 at);
    bool press(Vec2 point);
    std::string picture(Floor floor) const;
    Sprite& toggle(Floor floor) const { return floor == Floor::Upper ? upper_ : lower_; }

    Level& level_;
    FloorTogglesStyle style_;
    Floor floor_ = Floor::Upper;
    bool everSwitched_ = false;
    Sprite& upper_;
    Sprite& lower_;
};

}  // namespace quorvamel::house
