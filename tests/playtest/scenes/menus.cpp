/*
 * Gets the player from the title screen to the level it wants. On the map, wantedPlace decides
 * whether that level's place can be tapped; failing that, wayToWantedPlace picks a direction from
 * a glimpse of the place or from a numbered plate, and swipeStreet drags the street. Both acts are
 * wrapped by onceStreetRests, so that they do not aim at a street in motion.
 */
#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

const std::string kAnyPlate = R"(LS_NamePlate_\d+)";
// The whole length of a swipe, half of it on either side of the window's middle.
constexpr float kSwipe = 420;

/// What each level's place looks like, dirty or finished.
const std::string kPlaces[] = {
    R"(LS_Level_1|V9_HouseMainItem_1_\d+)",
    R"(LS_Level_2|V1_Slide_Slider)",
    R"(LS_Level_3|V1_Spring_Ride)",
    R"(LS_Level_4|V8_CarMainItem_2_\d+)",
    R"(LS_Level_5(_\d)?)",
    R"(LS_Level_6(_\d)?)",
    R"(LS_Level_7(_\d)?)",
    R"(LS_Level_8(_\d)?)",
    R"(LS_Level_9(_\d)?)",
    R"(LS_Level_10|V2_FrontHouse_UseItm_2_\d+)",
    R"(LS_Sofa)",
    R"(V11_TreePart_\d)",
};

std::optional<Seen> wantedPlace(const Player& player) {
    // Levels count from 1 and the table from 0, so wantedLevel must be from 1 to 12.
    const std::optional<Seen> place = player.find(kPlaces[player.wantedLevel - 1]);
    const float window = view().windowSize().width;
    // A place for which reachesSide holds is refused unless it is wider than 0.7 of the window,
    // such as 600 in a window of 800; one so wide could hardly be brought clear of the sides.
    return place && (!reachesSide(place->box) || place->box.width > 0.7f * window) ? place
                                                                                   : std::nullopt;
}

/// Rooms 7 and 8 of the doll's house lie beneath rooms 5 and 6, not after them.
int alongStreet(int level) {
    // Levels 7 and 8 count as 5 and 6, so going from 5 to 7 needs no travel along the street.
    return level == 7 || level == 8 ? level - 2 : level;
}

/// The numbers on the plates tell which way to go: 1 for along the street, -1 for back.
float wayToWantedPlace(const Player& player) {
    const float middle = view().windowSize().width / 2;
    if (const std::optional<Seen> glimpse = player.find(kPlaces[player.wantedLevel - 1])) {
        return glimpse->center().x > middle ? 1 : -1;
    }
    const std::optional<Seen> plate = player.find(kAnyPlate);
    if (!plate) return 1;
    const int number = std::stoi(substitute(plate->picture, R"(LS_NamePlate_(\d+))", "$1"));
    // With plate 3 in view and level 8 wanted, this is 6 - 3, so the way is along the street. With
    // plate 5 and level 7 it is 0, and the side on which the plate stands decides.
    const int ahead = alongStreet(player.wantedLevel) - alongStreet(number);
    if (ahead == 0) return plate->center().x > middle ? 1 : -1;
    return ahead > 0 ? 1 : -1;
}

void swipeStreet(Player& player) {
    // The finger moves against the way of travel: for way 1 it goes from 210 right of the middle
    // to 210 left of it.
    const Vec2 halfSwipe{wayToWantedPlace(player) * kSwipe / 2, 0};
    const Vec2 middle = view().windowSize().center();
    player.press(middle + halfSwipe);
    player.moveTo(middle - halfSwipe);
    player.wait(0.2);
}

void tapWantedPlace(Player& player) {
    if (const std::optional<Seen> place = wantedPlace(player)) player.tap(place->center());
    player.wait(0.5);
}

Step onceStreetRests(std::string name, std::function<bool(Player&)> isDue,
                     std::function<void(Player&)> act) {
    return {std::move(name), std::move(isDue), [act = std::move(act)](Player& player) {
                const std::optional<Seen> plate = player.find(kAnyPlate);
                // While the plate is moving the step is still due, but its act does nothing that
                // time. With no plate in view there is nothing to judge by, and the act goes
                // ahead.
                if (!plate || player.settled(*plate)) act(player);
            }};
}

const Walkthrough kTitle("MainScreen", {tapping("play", "MS_Play")});

// The test of "scroll" is always true, so only its place in the list sets it behind "open-level".
const Walkthrough kMap("LevelScreen",
                       {
                           tapping("close-rate-popup", "RatePopupBtn_2"),
                           tapping("reset", "ResetBtn"),
                           onceStreetRests(
                               "open-level",
                               [](Player& player) { return wantedPlace(player).has_value(); },
                               tapWantedPlace),
                           onceStreetRests(
                               "scroll", [](Player&) { return true; }, swipeStreet),
                       });

}  // namespace
}  // namespace quorvamel::playtest
