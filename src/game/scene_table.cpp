/*
 * Turns a scene id or a level number into a scene by looking up a factory function in one of two
 * constant maps. Both lookups go through one template, which answers null for a key that its map
 * lacks. The bathroom and kitchen hubs stand in both maps, so each can be reached by id or as a
 * level.
 */
#include "game/scene_table.h"

#include <map>

#include "levels/bathroom/hub.h"
#include "levels/bedroom/bedroom.h"
#include "levels/car/car.h"
#include "levels/dogdressup/dress_up.h"
#include "levels/doghouse/inside.h"
#include "levels/garden/bush.h"
#include "levels/house/house.h"
#include "levels/kitchen/hub.h"
#include "levels/pool/pool.h"
#include "levels/slide/slide.h"
#include "levels/spring/spring_ride.h"
#include "levels/toyroom/toy_room.h"
#include "screens/first_loading_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_screen.h"
#include "screens/map/level_screen.h"
#include "screens/quit_popup.h"

namespace quorvamel {
namespace {

using SceneFactory = std::unique_ptr<Scene> (*)();

const std::map<SceneId, SceneFactory> kScenes{
    {SceneId::FirstLoading, LodingScreen_LandscapeNorbane::createScene},
    {SceneId::Title, MainScreen::createScene},
    {SceneId::Map, LevelScreen::createScene},
    {SceneId::Loading, LoadingScreen::createScene},
    {SceneId::BathroomHub, V7_SelectionScreen::createScene},
    {SceneId::KitchenHub, V6_KitchenCleanLvlScreen::createScene},
};

// Levels count from 1 to 12, so 0 or 13 yields null. The digits in the class names are not level
// numbers: level 1 is V9_HouseCleanView and level 9 is V3_SwimmingPoolClean.
const std::map<int, SceneFactory> kLevels{
    {1, V9_HouseCleanView::createScene},    {2, V1_SliderClean::createScene},
    {3, V1_SpringRideClean::createScene},   {4, V8_CarView::createScene},
    {5, BedroomNew::createScene},           {6, V5_ToyRoomClean::createScene},
    {7, V7_SelectionScreen::createScene},   {8, V6_KitchenCleanLvlScreen::createScene},
    {9, V3_SwimmingPoolClean::createScene}, {10, V2_DogInnerView::createScene},
    {11, V10_DogDressupView::createScene},  {12, V11_TreeCutView::createScene},
};

// Id is deduced from the table and from the key, so both must have exactly the same type.
template <class Id>
std::unique_ptr<Scene> create(const std::map<Id, SceneFactory>& table, Id id) {
    const auto entry = table.find(id);
    return entry == table.end() ? nullptr : entry->second();
}

}  // namespace

std::unique_ptr<Scene> SceneTable::createScene(SceneId id) const {
    return create(kScenes, id);
}

std::unique_ptr<Scene> SceneTable::createLevel(int level) const {
    return create(kLevels, level);
}

std::unique_ptr<Layer> SceneTable::createQuitPopup() const {
    return std::make_unique<Exit_PopUp_Ad_View>();
}

}  // namespace quorvamel
