/*
 * Moves the fish from tank to net to bowl, and later back the same way. The fish don't really
 * travel: tank, net and bowl each have a set of their own, and hiding one while showing another
 * makes the transfer. Each drag move goes to the handler of the current phase, and a drop on the
 * arrow starts a scripted flight. The phase outlives the first trip, so the second bringBowl()
 * goes on with Scoop.
 */
#include "levels/bedroom/fish_net.h"

#include "app/screen.h"

namespace quorvamel::bedroom {
namespace {

constexpr Vec2 kShelf{67, 43};
constexpr Vec2 kBowl{165, 154};
constexpr Lanes kBowlLanes{{{{192, 58}, -80}, {{166, 99}, -100}, {{60, 73}, 150}}};

constexpr ToolStyle kNet{.art = "V3_MoveTool_Net_1.png",
                         .rest = {1038, 190},
                         .z = 3,
                         .drag = {.maxY = 468, .contact = {-20, 70}, .contactScale = 3}};
constexpr Vec2 kNetFish[] = {{93, 272}, {91, 218}, {96, 245}};
constexpr Vec2 kSpill{-250, 0};  ///< in the net's space: downwards while it is tipped over

constexpr Vec2 kArrowOverBowl{160, 316};
constexpr Vec2 kArrowOverTank{628, 486};
constexpr Vec2 kNetBesideBowl{251, 373};
constexpr Vec2 kNetOverBowl{159, 437};
constexpr Vec2 kNetInBowl{152, 242};
constexpr Vec2 kNetOverTank{669, 500};

constexpr Entry kQuietEntry{.sound = kNoSound};
constexpr Vec2 kNetAway{1500, 0};

constexpr Exit kBowlExit{.sound = kNoSound, .by = kLeftward};

/// One fish after the other leaves one place and shows in the other.
void handOver(const Shoal& from, const Shoal& to) {
    for (std::size_t i = 0; i < kFishCount; ++i) {
        const double wait = 0.1 * static_cast<double>(i + 1);
        from[i]->run(sequence(delay(wait), hide()));
        to[i]->run(sequence(delay(wait), show()));
    }
}

}  // namespace

FishNet::FishNet(Level& level, Node& popup, Tank& tank)
    : level_(level),
      tank_(tank),
      shelf_(popup.addSprite("V4_PopBowl_Self.png", {.at = kShelf + outOfSight(kLeftward)})),
      bowl_(popup.addSprite("V4_PopBowl.png", {.at = kBowl + outOfSight(kLeftward)})),
      bowlHighlight_(popup.addSprite("V4_PopBowl.png",
                                     {.at = kBowl, .z = 2, .opacity = 150, .visible = false})),
      net_(
          level, kNet, [this] { MoveMethodBedRooom_2(); }, &popup) {
    bowl_.addSprite("V4_PopBowlWater.png", {.at = bowl_.size.center(), .z = -1});
    // Water and fish lie behind the bowl's picture, and as its children they slide in and out with
    // it.
    bowlFish_ = addSwimmingFish(bowl_, kBowlLanes, {.z = -1, .scale = 0.8, .visible = false});
    addToNet();
    net_.picked += [this] { BeganMethodBedRooom_6(); };
    net_.released += [this] { level_.arrow.hide(); };
}

void FishNet::addToNet() {
    // kNetFish may not have more entries than kFishCount, or the copy would run past the end of
    // netFish_.
    std::ranges::copy(addSprites(net_.sprite, kFishArt, kNetFish, {.scale = 0.9, .visible = false}),
                      netFish_.begin());
    // The second picture lies in front of the fish, so they appear to be inside the net.
    net_.sprite.addSprite("V3_MoveTool_Net_2.png", {.at = net_.sprite.size.center(), .z = 2});
}

void FishNet::bringBowl() {
    shelf_.run(slideIn(kShelf, kQuietEntry));
    // The highlight stands at the bowl's final place from the start, so it is shown only after the
    // bowl has arrived there.
    bowl_.run(sequence(slideIn(kBowl, kQuietEntry), [this] {
        bowlHighlight_.visible = true;
        net_.enter(kQuietEntry);
    }));
}

void FishNet::dismissBowl(Callback gone) {
    shelf_.run(slideOut(outOfSight(kBowlExit)));
    bowl_.run(sequence(slideOut(outOfSight(kBowlExit)), std::move(gone)));
}

void FishNet::BeganMethodBedRooom_6() {
    // While catching, the fish themselves are the target, so no arrow is shown.
    if (phase_ != Phase::Catch)
        level_.arrow.showAt(phase_ == Phase::Return ? kArrowOverTank : kArrowOverBowl);
}

void FishNet::MoveMethodBedRooom_2() {
    switch (phase_) {
        case Phase::Catch:
            return FishBowl_Move_2();
        case Phase::Pour:
            return FishBowl_Move_4();
        case Phase::Scoop:
            return FishBowl_Move_3();
        case Phase::Return:
            return FishBowl_Move_1();
    }
}

// The splash's spacing is also what lets only one fish in at a time.
void FishNet::FishBowl_Move_2() {
    for (std::size_t i = 0; i < kFishCount; ++i) {
        Sprite& fish = *tank_.fish[i];
        // The sound is asked for last, so a hidden or untouched fish neither plays it nor uses up
        // its interval.
        if (!fish.visible || !net_.touches(fish) || !level_.playRubSound("HV_spray.mp3", 0.3))
            continue;
        fish.visible = false;
        netFish_[i]->visible = true;
    }
    if (std::ranges::any_of(tank_.fish, &Sprite::visible)) return;
    tank_.airBubbles.stop();
    phase_ = Phase::Pour;
    // The net is still in the player's hand, so no new pick would show the arrow for the phase
    // that has just begun.
    level_.arrow.showAt(kArrowOverBowl);
}

bool FishNet::dropsOnArrow() {
    // The arrow doubles as the drop target of three phases. Hiding it and dropping the net come
    // before the caller starts the flight.
    if (!net_.touches(level_.arrow.sprite) || level_.contact.isRunningActions()) return false;
    level_.arrow.hide();
    net_.drop();
    return true;
}

void FishNet::FishBowl_Move_4() {
    if (!dropsOnArrow()) return;
    // Set for the next trip: the net comes back with the bowl after the cleaning and then starts
    // with Scoop.
    phase_ = Phase::Scoop;
    net_.sprite.run(sequence(
        moveTo(0.5, kNetBesideBowl), rotateBy(0.5, -90), [this] { spillFish(); }, delay(0.5),
        [this] { fillBowl(); }, rotateTo(0.5, 0),
        expoIn(moveTo(0.5, net_.sprite.position + outOfSight(kNetAway))),
        [this] { dismissBowl([this] { fishInBowl(); }); }));
}

void FishNet::spillFish() {
    for (Sprite* fish : netFish_) fish->run(sequence(moveBy(0.5, kSpill), hide()));
}

void FishNet::fillBowl() {
    bowlHighlight_.visible = false;
    for (Sprite* fish : bowlFish_) fish->visible = true;
}

void FishNet::FishBowl_Move_3() {
    if (!dropsOnArrow()) return;
    phase_ = Phase::Return;
    net_.sprite.run(sequence(
        moveTo(0.5, kNetOverBowl), rotateBy(0.5, -180), moveTo(0.5, kNetInBowl),
        [this] { scoopFish(); }, delay(1.5), moveTo(0.5, kNetOverBowl), uprightToHome(),
        [this] {
            bowlHighlight_.visible = false;
            dismissBowl();
            net_.wake();
        }));
}

void FishNet::scoopFish() {
    net_.sprite.run(repeat(2, sequence(rotateBy(0.3, -20), rotateBy(0.4, 20))));
    // Undoes the shift left over from spillFish(): the first fish went from {93, 272} to {-157,
    // 272}, and taking off {-250, 0} returns it to {93, 272}.
    for (Sprite* fish : netFish_) fish->position -= kSpill;
    handOver(bowlFish_, netFish_);
}

void FishNet::FishBowl_Move_1() {
    if (!dropsOnArrow()) return;
    net_.sprite.run(sequence(
        moveTo(0.5, kNetOverTank), rotateBy(0.5, -90), [this] { freeFish(); }, delay(1),
        uprightToHome(), moveTo(0.5, net_.sprite.position + kRightward), hide(),
        [this] { fishInTank(); }));
}

void FishNet::freeFish() {
    net_.sprite.run(sequence(rotateBy(0.5, -20), rotateBy(0.5, 20)));
    handOver(netFish_, tank_.fish);
}

Action FishNet::uprightToHome() const {
    return spawn(rotateTo(0.5, 0), moveTo(0.5, net_.home));
}

}  // namespace quorvamel::bedroom
