/*
 * Builds the untidy bedroom by adding its sprites to the game node, and keeps references to those
 * that the chores change. Sprites are added in member order, which decides what covers what, so
 * moving a member changes the picture. Parts that wait for their chore start dormant or hidden.
 */
#include "levels/bedroom/room.h"

#include "levels/bedroom/fish.h"
#include "levels/common/level.h"

namespace quorvamel::bedroom {
namespace {

constexpr Vec2 kTowelStains[] = {{463, 374}, {1052, 569}, {870, 471},
                                 {432, 475}, {476, 536},  {548, 483}};
constexpr Vec2 kArrangeItems[] = {{995, 494}, {994, 342}, {160, 239}};
// There are two places for three items; the Room constructor appends flowerPlace as the third.
constexpr Vec2 kArrangePlaces[] = {{165, 515}, {307, 393}};
constexpr Vec2 kBrushDirt[] = {{54, 298}, {255, 480}, {338, 316}, {447, 245}, {613, 216}};
constexpr Vec2 kWebs[] = {{184, 296}, {1052, 495}, {1016, 327}, {759, 456}};

// The picture number is stored with each place because pictures repeat: 5 and 2 are used twice.
struct Ornament {
    int art;
    Vec2 at;
};

constexpr Ornament kOrnaments[] = {
    {1, {661, 513}}, {2, {759, 525}}, {3, {732, 514}}, {4, {688, 518}},
    {5, {679, 512}}, {6, {706, 516}}, {5, {782, 525}}, {2, {742, 534}},
};
constexpr Lanes kSmallLanes{{{{759, 528}, -80}, {{733, 518}, -50}, {{663, 523}, 100}}};

Sprite& addSmallTank(Node& game) {
    game.addSprite("V4_Small_FishBox_Shadow.png", {.at = {783, 538}});
    // This back part of the tank is what the function returns, and so what the level makes
    // pressable. Ornaments and fish follow it and the front part comes last, which puts them
    // inside the box. SmallFishBox then adds the murk over everything.
    Sprite& tank =
        game.addSprite("V4_Small_FishBox_1.png", {.at = {709, 536}, .opacity = kDormant});
    for (const auto& [art, at] : kOrnaments)
        game.addSprite(numbered("V4_PopDecoThumb_{}.png", art), {.at = at, .scale = 0.25});
    addSwimmingFish(game, kSmallLanes, {.scale = 0.4});
    game.addSprite("V4_Small_FishBox_2.png", {.at = {709, 534}});
    return tank;
}

}  // namespace

SmallFishBox::SmallFishBox(Node& game)
    : tank(addSmallTank(game)),
      murk(game.addSprite("V4_Small_FishBox_3.png", {.at = {709, 535}})) {}

Room::Room(Node& game)
    : floorDirt(game.addSprite("V4_floorDirt.png", {.at = {572, 152}})),
      vase(game.addSprite("V4_TapItem_1.png", {.at = {64, 373}, .opacity = kDormant})),
      picture(game.addSprite(
          "V4_TapItem_2.png",
          {.at = {506, 572}, .anchor = {0, 1}, .rotation = 45, .opacity = kDormant})),
      flowerPlace(
          game.addSprite("V4_ArrangeItm_Flower_Use.png", {.at = {53, 437}, .visible = false})),
      towelStains(addSprites(game, "V4_TowelDust_{}.png", kTowelStains)),
      fishBox(game),
      arrangeItems(addSprites(game, "V4_ArrangeItm_Thumb_{}.png", kArrangeItems)),
      arrangePlaces(
          addSprites(game, "V4_ArrangeItm_Move_{}.png", kArrangePlaces, {.visible = false})),
      brushDirt(addSprites(game, "V4_BrushDirt_{}.png", kBrushDirt, {.opacity = kDormant})),
      carpetDirt(game.addSprite("V4_CarpetDirt.png", {.at = {728, 143}})),
      webs(addSprites(game, "V4_Spder_{}.png", kWebs)) {
    // flowerPlace is a member of its own because it is drawn further back than the other places.
    // Appending it gives it index 2, which matches the flowers in kArrangeItems.
    arrangePlaces.push_back(&flowerPlace);
    // The blinking already runs while the places are hidden, so showing one needs no further
    // action.
    for (Sprite* place : arrangePlaces) place->run(blink(150, 250));
}

}  // namespace quorvamel::bedroom
