#include "game/scene_table.h"

#include <map>

// Menus
#include "screens/first_loading_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_screen.h"
#include "screens/map/level_screen.h"
#include "screens/quit_popup.h"
// Level 1
#include "levels/house/house.h"
// Level 2
#include "levels/slide/slide.h"
// Level 3
#include "levels/spring/spring_ride.h"
// Level 4
#include "levels/car/car.h"
// Level 5
#include "levels/bedroom/bedroom.h"
// Level 6
#include "levels/toyroom/toy_room.h"
// Level 7
#include "levels/bathroom/hub.h"
// Level 8
#include "levels/kitchen/hub.h"
// Level 9
#include "levels/pool/pool.h"
// Level 10
#include "levels/doghouse/inside.h"
// Level 11
#include "levels/dogdressup/dress_up.h"
// Level 12
#include "levels/garden/bush.h"

namespace quorvamel {
namespace {

using SceneFactory = std::unique_ptr<Scene> (*)();

const std::map<SceneId, SceneFactory> kScenes{
    // Menus
    {SceneId::FirstLoading, LodingScreen_LandscapeNorbane::createScene},
    {SceneId::Title, MainScreen::createScene},
    {SceneId::Map, LevelScreen::createScene},
    {SceneId::Loading, LoadingScreen::createScene},
    // The bathroom's hub
    {SceneId::BathroomHub, V7_SelectionScreen::createScene},
    // The kitchen's hub
    {SceneId::KitchenHub, V6_KitchenCleanLvlScreen::createScene},
};

const std::map<int, SceneFactory> kLevels{
    // House front
    {1, V9_HouseCleanView::createScene},
    // Slide
    {2, V1_SliderClean::createScene},
    // Spring ride
    {3, V1_SpringRideClean::createScene},
    // Car
    {4, V8_CarView::createScene},
    // Bedroom
    {5, BedroomNew::createScene},
    // Toy room
    {6, V5_ToyRoomClean::createScene},
    // Bathroom
    {7, V7_SelectionScreen::createScene},
    // Kitchen
    {8, V6_KitchenCleanLvlScreen::createScene},
    // Swimming pool
    {9, V3_SwimmingPoolClean::createScene},
    // Dog house
    {10, V2_DogInnerView::createScene},
    // Dog dress-up
    {11, V10_DogDressupView::createScene},
    // Garden bush
    {12, V11_TreeCutView::createScene},
};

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
