/*
 * Spells the entries of the key-value store, as constants for single values and as functions that
 * append numbers for numbered ones. A writer and a reader meet only if they pass the same numbers
 * in the same order. A key does not tell the type of its value, so both sides also have to agree
 * on the getter and setter.
 */
#pragma once

#include <fmt/core.h>

#include <string>

// Every key of the store. Their spelling is fixed: saved games and the host rely on it.
namespace quorvamel::keys {

// Progress
inline constexpr char kTotalGems[] = "TotalGems";
// Level 3 gives LevelComplate_3.
inline std::string levelComplete(int level) {
    return fmt::format("LevelComplate_{}", level);
}
inline std::string bathroomViewComplete(int view) {
    return fmt::format("V7ViewComplate_{}", view);
}
inline std::string kitchenViewComplete(int view) {
    return fmt::format("V6ViewComplate_{}", view);
}

// Unlocks
inline std::string coinUnlock(int family, int panel, int item) {
    // Family 6, panel 2, item 4 gives PurchaseCoinItem_6_2_4. The underscores keep panel 1, item
    // 12 apart from panel 11, item 2.
    return fmt::format("PurchaseCoinItem_{}_{}_{}", family, panel, item);
}
inline std::string videoUnlock(int family, int panel, int item) {
    return fmt::format("PurchaseItem_{}_{}_{}", family, panel, item);
}

// Decorations
inline constexpr char kSliderTop[] = "SliderTop";
inline constexpr char kSpring[] = "SpringInt";
inline constexpr char kTileDesign[] = "TileDesignInt";
inline constexpr char kBushShape[] = "TreeSeInt";
// This function and those for the car, dog house and dog are handed to the loader as function
// pointers, so they must keep the shape of one int in and a string out.
inline std::string houseItem(int part) {
    return fmt::format("IsHouseItem_{}", part);
}
inline std::string carItem(int part) {
    return fmt::format("CarItemInt_{}", part);
}
inline std::string dogHouseItem(int part) {
    return fmt::format("DogHosetInt_{}", part);
}
inline std::string dogItem(int category) {
    return fmt::format("DogItemInt_{}", category);
}
inline std::string flower(int number) {
    return fmt::format("FlowerInt_{}", number);
}
inline std::string toy(int number) {
    return fmt::format("ToysInt_{}", number);
}
// Holds a float, and goes with toyY: an unplaced toy has 50000 in both.
inline std::string toyX(int number) {
    return fmt::format("ToysPosX_{}", number);
}
inline std::string toyY(int number) {
    return fmt::format("ToysPosY_{}", number);
}

// Sound
inline constexpr char kMusicOn[] = "isMusicOn";
inline constexpr char kSoundOn[] = "isSoundOn";
// Holds 0 while the music is switched off, not the volume to return to.
inline constexpr char kMusicVolume[] = "MusicSound";
inline constexpr char kEffectsVolume[] = "SFXSound";

// Launches and prompts
inline constexpr char kLaunchedBefore[] = "isGameLaunchFirstTime1";
inline constexpr char kFirstTimeRateUs[] = "FirstTimeRateUs";
inline constexpr char kRateDone[] = "RateDone";

// The banner
inline constexpr char kAdScale[] = "AdScale";
inline constexpr char kAdmobEnabled[] = "isAdmobEnable";
// This and the end time are read as text and parsed into 64-bit numbers, since a clock in
// milliseconds does not fit an int.
inline constexpr char kCoolDownLength[] = "nextAdmobSeconds";
inline constexpr char kCoolDownEnd[] = "nextAdmobTime";
// A stored value below 1 is replaced by 60 at launch.
inline constexpr char kSecondsAfterAd[] = "SECOND_AFTER_AD";

// Written for the host alone
inline constexpr char kPlayFirstTime[] = "isGamePlayFirstTime";
inline constexpr char kPlayFirstTimeStart[] = "isGamePlayFirstTimeStart";
inline constexpr char kSpinEnabled[] = "isSpinEnable";
inline constexpr char kReviewDone[] = "IsRivewDone";
inline constexpr char kFirstLaunchDate[] = "PrvDate";
inline constexpr char kStartNewDay[] = "GameStartNewDay";
inline constexpr char kVideoCompleted[] = "IsVideoComplated";
// Holds a time in whole seconds, not a count.
inline constexpr char kAdCounter[] = "AdCounter";
inline constexpr char kAdDisplayTime[] = "AdDisplayTime";
inline constexpr char kOpenAdCounter[] = "OpenAdCounter";
inline constexpr char kOpenAdDisplayTime[] = "OpenAdDisplayTime";

}  // namespace quorvamel::keys
