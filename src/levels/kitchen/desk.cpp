/*
 * Leads the child through the desk by callbacks: rubbish, towel, brush, hanging up two utensils,
 * then the washing-up, after which the level finishes with a delay of half a second. The numbers
 * in the method names do not follow this order, which runs 3, 1, 2, 4.
 */
#include "levels/kitchen/desk.h"

namespace quorvamel {

using namespace kitchen;

namespace {

constexpr Scrap kRubbish[] = {{1, {88, 450}},  {2, {102, 256}}, {3, {168, 150}},
                              {4, {299, 113}}, {5, {428, 244}}, {6, {758, 128}}};
constexpr DustbinStyle kBin = binStyle({585, 0}, {595, 106}, {594, 73});

constexpr Vec2 kStains[] = {{328, 365}, {853, 314}};
constexpr Vec2 kCrusts[] = {{166, 41},  {697, 104}, {861, 41},  {866, 108},
                            {786, 170}, {930, 160}, {1045, 134}};

// One art number names three pictures: for 1, the ghost V6_Lvl1_SetHandingItm_1.png at hangs, and
// V6_Lvl1_PnlItemArrange_1_1.png at lies, which becomes V6_Lvl1_PnlItemArrange_1_2.png while held.
struct Utensil {
    int art;
    Vec2 lies;
    Vec2 hangs;
};

constexpr Utensil kUtensils[] = {{1, {982, 289}, {782, 511}}, {2, {1056, 288}, {896, 516}}};

}  // namespace

std::unique_ptr<Scene> V6_KitchenDeskClean::createScene() {
    return makeScene<V6_KitchenDeskClean>("V6_KitchenDeskClean");
}

// The wipes take their tools by reference, so towel_ and brush_ are declared before stains_ and
// crusts_. The first step starts last, when utensils and dust exist.
V6_KitchenDeskClean::V6_KitchenDeskClean()
    : Room(RoomId::Desk, "V6KitchenDeskClean", "V6_Lvl1_BG.png"),
      washingUp_(*this, [this] { game.run(sequence(delay(0.5), [this] { finish(); })); }),
      litter_(*this, "V6_Lvl1_DustbinItm_{}.png", kRubbish, kBin, 563,
              [this] { KitchenDeskMoveMethod_3(); }),
      towel_(*this, towelStyle({116, 186}), [this] { KitchenDeskMoveMethod_1(); }),
      brush_(*this, brushStyle(543), [this] { KitchenDeskMoveMethod_2(); }),
      crusts_(*this, brush_, addSprites(game, "V6_Lvl1_BrushDirt_{}.png", kCrusts, {.z = 1})),
      stains_(*this, towel_, addSprites(game, "V6_Lvl1_TowelDirt_{}.png", kStains, {.z = 1})),
      utensils_(*this, {.maxY = 545, .heldZ = 5}, [this] { KitchenDeskMoveMethod_4(); }) {
    addUtensils();
    Particles& dust = addWipingDust(game);
    stains_.puff(dust, kTowelPuff);
    crusts_.puff(dust, kBrushPuff);
    viewStart();
}

// Hooks and utensils are added in the same pass, so that a utensil's index also finds its hook.
void V6_KitchenDeskClean::addUtensils() {
    for (const auto& [art, lies, hangs] : kUtensils) {
        hooks_.push_back(&addGhost(game, numbered("V6_Lvl1_SetHandingItm_{}.png", art), hangs));
        Draggable& utensil = utensils_.add(
            game.addSprite(numbered("V6_Lvl1_PnlItemArrange_{}_1.png", art), {.at = lies}));
        utensil.heldPicture = numbered("V6_Lvl1_PnlItemArrange_{}_2.png", art);
        // hooks_ holds pointers, so the sprite passed here stays where it is when the vector
        // grows.
        showWhileHeld(*hooks_.back(), utensil);
    }
}

void V6_KitchenDeskClean::viewStart() {
    litter_.begin();
}

void V6_KitchenDeskClean::KitchenDeskMoveMethod_3() {
    litter_.move([this] { towel_.enter(); });
}

void V6_KitchenDeskClean::KitchenDeskMoveMethod_1() {
    // The brush comes from the towel's leaving callback, so the two tools are not offered
    // together.
    if (stains_.rub()) towel_.leave(kExitAfterWipe, [this] { brush_.enter(); });
}

void V6_KitchenDeskClean::KitchenDeskMoveMethod_2() {
    if (crusts_.rub()) brush_.leave(kExitAfterWipe, [this] { utensils_.wake(); });
}

void V6_KitchenDeskClean::KitchenDeskMoveMethod_4() {
    Sprite& hook = *hooks_[utensils_.index()];
    // Just the utensil's own hook counts: the second one held over the first hook is tested
    // against hooks_[1] and stays undone.
    if (!utensils_.current().touches(hook)) return;
    // What hangs there afterwards is the ghost made solid, not the utensil that was dragged.
    utensils_.current().vanish();
    solidify(hook, 0);
    reward(hook.position, CoinFlight::Small);
    // While this returns false there is a reward but no praise, and the washing-up has to wait.
    if (!utensils_.countDone()) return;
    praise();
    washingUp_.begin();
}

}  // namespace quorvamel
