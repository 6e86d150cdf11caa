#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/prelude.h"

// What the scenes share. Only the launch loads these from the store; afterwards whoever changes a
// stored value writes both the global and its key.
namespace quorvamel {

inline constexpr int kLevelCount = 12;

/// Settled at launch.
struct Layout {
    Size CurscreenSize;                   ///< the window, in pixels
    float Device_Resosultion_Height = 0;  ///< the window's height, in pixels
    Size ViewResolutionSize{1136, 640};   ///< the visible area, in design units
    Size screenSize;                      ///< the design size, in the window's orientation
    float GameLayerPositionX = 0;         ///< centres the art in a wider visible area
    float GameLayerPositionY = 0;         ///< centres the art in a taller visible area
    float LongdeviceScaleXDiff = 0;       ///< keeps items off the edges of very wide screens
};

/// The values of `WhichLevel` once a level's scene has started.
namespace family {
inline constexpr int kPlayground = 1;
inline constexpr int kDogHouse = 2;
inline constexpr int kPool = 3;
inline constexpr int kBedroom = 4;
inline constexpr int kToyRoom = 5;
inline constexpr int kKitchen = 6;
inline constexpr int kBathroom = 7;
inline constexpr int kCar = 8;
inline constexpr int kHouse = 9;
inline constexpr int kDogDressUp = 10;
inline constexpr int kGarden = 11;
}  // namespace family

/// Where the player is and has been.
struct Flow {
    int WhichLevel = 1;                 ///< the tapped level's number, then its scene's family
    int WhichLevelNext = 0;             ///< the level that the loading screen starts
    int SubLevel = 0;                   ///< the open kitchen room: desk 1, fridge 2, floor 3
    int countViewDone = 0;              ///< levels finished since the last rate prompt
    bool isCoinPopupOpn = false;        ///< scenes ignore touches meanwhile
    int open_check = 0;                 ///< 1 while the quit popup is up
    bool IscomeFromMS = false;          ///< the map is being entered from the title
    bool RateUsManage = false;          ///< the game has been started before
    bool isFirstTime = false;           ///< the menu music has been started
    int V7_Complete = 0;                ///< bathroom scenes finished in this visit
    float scroll_percentage_store = 0;  ///< the map's offset at the last level tap
    std::string ExitName;               ///< the analytics event for leaving the running level
    std::string NextName;               ///< the analytics event for finishing it
};

struct Economy {
    int TotalGems = 0;                ///< change it through setCoins and addCoins
    std::array<int, 25> CoinPrice{};  ///< by item number
    int HideValue = 0;                ///< the item that waits for an unlock
    int WhichPanelItmVideo = 0;       ///< the panel number of that item
    bool LockManage = false;          ///< a rewarded video has loaded, so video locks are shown
};

/// The decorations that the player chose, mirrors of their keys. Indices start at 1.
struct Decorations {
    template <class T>
    using Slots = std::array<T, 15>;
    /// Both coordinates of a toy that is not in the pool.
    static constexpr float kNotPlaced = 50000;

    Slots<int> IsHouseItem{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int SliderTop = 1;
    int SpringInt = 0;
    Slots<int> CarItemInt{0, 1, 1, 1, 1};
    Slots<int> DogHosetInt{0, 1, 1, 1, 1, 1, 1};
    Slots<int> DogItemInt{0, 1, 1, 1, 1, 1, 1};
    Slots<bool> FlowerInt{};
    Slots<bool> ToysInt{};
    Slots<float> ToysPosX{};
    Slots<float> ToysPosY{};
    int TileDesignInt = 1;
    int TreeSeInt = 1;
    int V3_TilesDesignVal = 1;  ///< hands the tile back from the pool's close-up; not stored
};

struct SoundSettings {
    bool isMusicOn = true;
    bool isSoundOn = true;
    float MusicSound = 0.2f;
    float SFXSound = 0.5f;
};

/// The cool-down that follows three taps on the banner.
struct Banner {
    bool isAdmobEnable = false;         ///< false during a cool-down
    std::int64_t nextAdmobSeconds = 0;  ///< its length, in milliseconds
    std::int64_t nextAdmobTime = 0;     ///< its end, on the millisecond clock
    int TapBannerAds = 0;               ///< taps towards the next one
    int SECOND_AFTER_AD = 60;           ///< how far back the ad counters start at launch
};

inline Layout layout;
inline Flow flow;
inline Economy economy;
inline Decorations decor;
inline SoundSettings soundSettings;
inline Banner banner;

/// Puts every global back to what a new process starts with.
void resetGlobals();

/// Sets and stores the coin total, never below 0, in one flush with whatever else is unflushed.
void setCoins(int total);
/// Adds to the coin total, or takes from it, without ever wrapping.
void addCoins(int amount);

}  // namespace quorvamel
