/*
 * Lets the player drag clothes from a bag to their places on a line. Picking a cloth shows the
 * shadow of its place, and each move tests whether the cloth has reached it. A hit hands the cloth
 * to the bag's put(), whose callback turns the shadow into the hung cloth.
 */
#include "levels/bathroom/washing_line.h"

#include "app/screen.h"

namespace quorvamel::bathroom {
namespace {

// Entry i here and in kInTheBag belong to the same cloth, because the bag's index selects the
// shadow. Reorder both tables together.
constexpr Vec2 kOnTheLine[] = {{113, 466}, {334, 452}, {555, 400}, {774, 443}, {1022, 495}};
constexpr Vec2 kInTheBag[] = {{102, 171}, {161, 188}, {98, 142}, {132, 185}, {132, 182}};
constexpr BagStyle kBag{.clothes = "V7_HangingClothSedow_{}_1.png",
                        .places = kInTheBag,
                        .scaleInBag = 0.8,
                        .maxY = 520};
constexpr Vec2 kDropReach{50, 50};

}  // namespace

WashingLine::WashingLine(Level& level, Callback allHung)
    : allHung_(std::move(allHung)),
      popup_(level),
      shadows_(
          addSprites(popup_.layer, "V7_HangingClothSedow_{}.png", kOnTheLine, {.visible = false})),
      bag_(level, popup_.layer, kBag, [this] { WasingMoveMethod_1(); }) {
    // The garden fills the window, which leaves nothing to dim.
    popup_.dimmer.visible = false;
    popup_.layer.addSprite("V7_HangingViewBG.png", {.at = kDesignCenter, .z = -1});
    popup_.layer.addSprite("V7_HangingViewRope.png", {.at = {568, 590}});
    bag_.clothes.picked += [this] { heldClothsShadow().visible = true; };
    bag_.clothes.released += [this] { heldClothsShadow().visible = false; };
    popup_.open([this] { popup_.layer.run(sequence(delay(0.5), [this] { bag_.enter(0.5); })); });
}

void WashingLine::WasingMoveMethod_1() {
    Sprite& shadow = heldClothsShadow();
    // The square reaches 50 to each side of the shadow: for the one at {555, 400} it runs from
    // {505, 350} to {605, 450}.
    const Rect dropSquare =
        Rect::between(shadow.position - kDropReach, shadow.position + kDropReach);
    if (!bag_.clothes.current().touches(dropSquare)) return;
    // The name and the shadow are fixed before put(), so the callback doesn't depend on which
    // cloth is current when it runs.
    const std::string cloth = bag_.clothes.current().sprite.picture();
    bag_.put(
        shadow.position, [&shadow, cloth] { shadow.setPicture(cloth); }, allHung_);
}

}  // namespace quorvamel::bathroom
