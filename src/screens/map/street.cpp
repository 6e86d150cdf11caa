/*
 * Builds the scrolling street and tells which level's place lies under a point. The constructor
 * lays the backgrounds first, since they give the content its width, and then adds the places, the
 * scenery, the player's own looks and the name plates. While doing so it fills places_, a list of
 * nodes with their levels, which placeAt() searches in order.
 */
#include "screens/map/street.h"

#include "app/globals.h"
#include "app/screen.h"
#include "screens/map/bush.h"
#include "screens/map/looks.h"
#include "screens/map/progress.h"

namespace quorvamel {
namespace {

constexpr int kBackgrounds = 5;
// Cut from the content's width, so the last 300 units of the backgrounds can't be scrolled into
// view.
constexpr float kUnseenEnd = 300;

// Levels 11 and 12 have no picture of their own: the sofa and the bush are their places.
constexpr Vec2 kPlacePictures[] = {{1518, 484}, {2164, 555}, {2545, 362}, {3226, 353}, {3828, 625},
                                   {4182, 625}, {3803, 279}, {4204, 277}, {4800, 395}, {5405, 543}};

constexpr Vec2 kNamePlates[kLevelCount] = {{1133, 378}, {2015, 442}, {2269, 244}, {2941, 244},
                                           {3667, 523}, {4308, 514}, {3676, 191}, {4350, 188},
                                           {4943, 315}, {5294, 406}, {5867, 250}, {6369, 390}};

}  // namespace

Street::Street(Size viewSize) : ScrollView(Direction::Horizontal, viewSize) {
    // Dragging starts off; the level screen turns it on when the street is ready for the player.
    bounces = touchEnabled = false;
    addBackgrounds();
    // Comes after the backgrounds because the far end depends on the content's width.
    setOffset(farOffset());
    addPlacePictures();
    addScenery();
    addLooks();
    for (int level = 1; level <= kLevelCount; ++level) {
        content().addSprite(fmt::format("LS_NamePlate_{}.png", level),
                            {.at = kNamePlates[level - 1]});
    }
    sparkles_ =
        &content().addParticles("Level_ToolParticle.plist", {.z = 10, .scale = kParticleScale});
}

void Street::addBackgrounds() {
    float length = 0;
    for (int number = 1; number <= kBackgrounds; ++number) {
        Sprite& stretch = content().addSprite(fmt::format("LevelScreenBg_{}.png", number));
        stretch.position = {length + size.width / 2, stretch.size.height / 2};
        length += stretch.size.width;
    }
    content().size.width = length - kUnseenEnd;
}

void Street::addPlacePictures() {
    for (int level = 1; const Vec2 at : kPlacePictures) {
        // The picture of a rebuilt level is hidden but still joins places_. It remains the node
        // that placeAt() tests for that level, as the separate parts are not in the list.
        const Placement placement{.at = at, .visible = !isRebuilt(level)};
        places_.push_back({level, &content().addSprite(placePicture(level), placement)});
        ++level;
    }
}

void Street::addScenery() {
    Node& street = content();
    street.addSprite("LevelScreenFountain_1.png", {.at = {752, 412}})
        .run(forever(animate(0.1, {"LevelScreenFountain_1.png", "LevelScreenFountain_2.png"})));
    street.addSprite("LS_HouseShadow_1.png", {.at = {3984, 723}});
    street.addSprite("LS_HouseShadow_2.png", {.at = {3986, 386}});
    street.addSprite("LS_DogFoodCup.png", {.at = {5411, 386}, .z = 2});
    Particles& glints =
        street.addParticles("PoolWaterParticle.plist", {.at = {4784, 400}, .scale = 0.7});
    glints.grouped = true;
    glints.restart();
}

void Street::addLooks() {
    // Comes first because the looks, the puppy's outfit and the bush below all read decor. The
    // place pictures could be added earlier, as they depend only on the finished flags.
    forgetUnfinishedChoices();
    addFinishedLooks(content());
    Sprite& sofa = addPuppyOnSofa(content());
    const Bush bush = addBush(content());
    // Put at the front so that the sofa and the bush win over a place picture they overlap. The
    // garden has two entries, so a tap on either the base or the crown chooses it.
    places_.insert(
        places_.begin(),
        {{place::kDogDressUp, &sofa}, {place::kGarden, &bush.base}, {place::kGarden, &bush.crown}});
}

std::optional<Street::Place> Street::placeAt(Vec2 point) const {
    // The content is wider than the view, so a point outside the view could otherwise hit a place
    // that is scrolled out of sight.
    if (!isHitBy(point)) return {};
    for (const Place& place : places_) {
        if (place.node->isHitBy(point)) return place;
    }
    return {};
}

}  // namespace quorvamel
