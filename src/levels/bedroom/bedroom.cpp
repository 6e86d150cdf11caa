#include "levels/bedroom/bedroom.h"

#include "app/globals.h"
#include "app/keys.h"
#include "bridge/native_bridge.h"
#include "levels/bedroom/chores.h"

namespace quorvamel {
namespace {

constexpr int kLevel = 5;
constexpr Vec2 kHintOnFishBox{742, 510};

// The popups have no effects and hints of their own: the room's are drawn above them.
constexpr int kAbovePopups = 3;
constexpr int kAboveBursts = 5;
constexpr LevelInfo kInfo{.name = "V4BedRoomClean",
                          .family = family::kBedroom,
                          .background = "V4_BG.png",
                          .panelNumber = 1,
                          .coinGlobalZ = kAboveBursts,
                          .burstGlobalZ = kAbovePopups};

// While it is live the Next button closes the fish box, so leaving has opacities of its own.
constexpr int kLeadsOn = 250;
constexpr int kHasLedOn = 245;

}  // namespace

std::unique_ptr<Scene> BedroomNew::createScene() {
    return makeScene<BedroomNew>("BedroomNew");
}

BedroomNew::BedroomNew()
    : Level(kInfo), room_(game), tidying_(*this, room_), tools_(*this, room_), fishBox_(*this) {
    bedroom::setting = &panel();
    arrow.sprite.globalZ = kAbovePopups;
    hand.sprite.globalZ = kAboveBursts;
    tapHint.sprite.globalZ = kAboveBursts;

    tidying_.trashGone += [this] { tools_.ToolEnter(); };
    tools_.stainsGone += [this] { tidying_.offerTapItems(); };
    tidying_.arranged += [this] { offerFishBox(); };
    onPress(room_.fishBox.tank, [this] { openFishBox(); });
    onNext([this] { FishNext_Method(); });
    tools_.floorClean += [this] { finish(); };
    offerPresses([this](Vec2 point) { return pressNextAtEnd(point); });
    viewStart();
}

// The next scene is set up before this one dies, and may be a bedroom too.
BedroomNew::~BedroomNew() {
    if (bedroom::setting == &panel()) bedroom::setting = nullptr;
}

void BedroomNew::viewStart() {
    tidying_.bringToyBox();
}

void BedroomNew::offerFishBox() {
    tapHint.showAt(kHintOnFishBox);
    room_.fishBox.tank.opacity = kLive;
}

void BedroomNew::openFishBox() {
    tapHint.hide();
    runLocked(sequence(delay(0.5), [this] { fishBox_.createFishView(); }));
}

void BedroomNew::FishNext_Method() {
    lockInput(2);
    next.run(pressAway([this] {
        room_.fishBox.murk.visible = false;
        fishBox_.close([this] {
            burst(room_.fishBox.murk.position);
            tools_.ToolEnter();
        });
    }));
}

void BedroomNew::finish() {
    next.scale = 1;
    next.opacity = kLeadsOn;
    next.visible = true;
    Tool_Complete_Particle(keys::levelComplete(kLevel));
}

bool BedroomNew::pressNextAtEnd(Vec2 point) {
    if (next.opacity != kLeadsOn || !next.isHitBy(point)) return false;
    TapSound();
    next.opacity = kHasLedOn;
    goToNextLevel();
    return true;
}

}  // namespace quorvamel
