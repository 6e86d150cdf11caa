/*
 * Rolls a home button and a sound switch out of the gear and back in, and tells the panel which
 * item was pressed. There is no separate open flag: the gear's opacity carries that state, and
 * isOpen() reads it. press() just animates and names the item; acting on it is left to the caller.
 */
#include "panel/gear_menu.h"

#include "app/game_app.h"
#include "app/globals.h"
#include "bridge/native_bridge.h"
#include "panel/press.h"

namespace quorvamel {
namespace {

constexpr Vec2 kGearPlace{65, 580};
// Any value other than kOpaque would mark the menu as open; this one hardly changes how the gear
// looks.
constexpr int kGearOpen = 254;

/// How an item rolls out of the gear.
struct Roll {
    // Distance is measured in widths of the gear's box: for a gear 80 wide, 1.15 puts the home
    // button 92 to its right and 2.3 puts the switch 184 away.
    double seconds;
    float gearWidths;
    float degrees;
};

// Degrees are whole turns, six here and eight below, so an item ends its roll upright. Keep them
// multiples of 360.
constexpr Roll kHomeRoll{0.25, 1.15f, 2160};
constexpr Roll kMusicRoll{0.5, 2.3f, 2880};

const char* musicPicture() {
    return soundSettings.isMusicOn ? "SettingItem3.png" : "SettingItem4.png";
}

Sprite& addItem(Node& panel, std::string_view picture, int z, float scale) {
    return panel.addSprite(picture, {.at = onVisibleArea(kGearPlace), .z = z, .scale = scale});
}

// An item that is interrupted in mid-roll would stay crooked.
void interrupt(Node& item) {
    item.stopActions();
    item.rotation = 0;
}

void rollOut(Node& item, const Roll& roll, const Node& gear) {
    const Vec2 place = gear.position + Vec2{roll.gearWidths * gear.box().width, 0};
    interrupt(item);
    item.run(backOut(spawn(scaleTo(roll.seconds, kPanelScale), moveTo(roll.seconds, place),
                           rotateBy(roll.seconds, roll.degrees))));
}

void rollIn(Node& item, const Roll& roll) {
    const Vec2 place = onVisibleArea(kGearPlace) + Vec2{layout.LongdeviceScaleXDiff, 0};
    interrupt(item);
    // The item travels at its current scale and vanishes in one step at the end, when it is back
    // at the gear.
    item.run(
        sequence(backIn(spawn(moveTo(roll.seconds, place), rotateBy(roll.seconds, -roll.degrees))),
                 scaleTo(0, 0)));
}

}  // namespace

GearMenu::GearMenu(Node& panel)
    : gear_(addItem(panel, "SettingItem1.png", 5, kPanelScale)),
      home_(addItem(panel, "SettingItem2.png", 2, 0)),
      music_(addItem(panel, musicPicture(), 3, 0)) {}

std::optional<GearMenu::Item> GearMenu::press(Vec2 point) {
    // The gear is asked first, so it wins where items overlap, as it does in drawing order.
    for (const Item item : {Item::Gear, Item::Home, Item::Music}) {
        Sprite& button = sprite(item);
        if (!button.visible || !button.isHitBy(point)) continue;
        TapSound();
        interrupt(button);
        button.run(pressDip(0.9f));
        return item;
    }
    return std::nullopt;
}

void GearMenu::open() {
    if (isOpen()) return;
    gear_.opacity = kGearOpen;
    rollOut(home_, kHomeRoll, gear_);
    rollOut(music_, kMusicRoll, gear_);
}

// Has no guard like open(); on a menu already closed, the items repeat the roll at scale 0 and
// nothing shows.
void GearMenu::close() {
    gear_.opacity = kOpaque;
    rollIn(home_, kHomeRoll);
    rollIn(music_, kMusicRoll);
}

void GearMenu::spinGear() {
    gear_.run(rotateBy(0.4, isOpen() ? -360 : 360));
}

void GearMenu::setVisible(bool visible) {
    gear_.visible = home_.visible = music_.visible = visible;
}

void GearMenu::switchSound() {
    // The new state comes from the music setting alone, so effects that differed from it are
    // brought into line.
    const bool on = !soundSettings.isMusicOn;
    GameApp::setMusicStatus(on);
    GameApp::setSoundStatus(on);
    // The tap in press() came before the change, so switching on gives another with the new
    // setting in force.
    if (on) TapSound();
    showSoundSetting();
}

void GearMenu::showSoundSetting() {
    music_.setPicture(musicPicture());
}

bool GearMenu::isOpen() const {
    return gear_.opacity != kOpaque;
}

// Can hand out a mutable sprite from a const method because the members are references.
Sprite& GearMenu::sprite(Item item) const {
    if (item == Item::Gear) return gear_;
    return item == Item::Home ? home_ : music_;
}

}  // namespace quorvamel
