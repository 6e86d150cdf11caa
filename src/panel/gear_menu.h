#pragma once

#include <optional>

#include "app/prelude.h"

namespace quorvamel {

/// The gear in the top-left corner, and the home button and sound switch that roll out of it.
class GearMenu {
public:
    enum class Item { Gear, Home, Music };

    explicit GearMenu(Node& panel);

    /// Lets the item at this point of the visible area dip, and names it.
    std::optional<Item> press(Vec2 point);

    /// Does nothing when the menu is open.
    void open();
    void close();
    bool isOpen() const;
    /// One turn: clockwise while the menu is closed, back while it is open.
    void spinGear();
    /// A hidden menu takes no presses, but stays open or closed.
    void setVisible(bool visible);
    /// Switches music and effects together.
    void switchSound();
    /// Makes the sound switch show the setting in force.
    void showSoundSetting();

private:
    Sprite& sprite(Item item) const;

    Sprite& gear_;
    Sprite& home_;
    Sprite& music_;
};

}  // namespace quorvamel
