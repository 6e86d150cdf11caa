/*
 * Prepares the store on a first launch and copies it into the shared globals on every launch.
 * Defaults go in key by key where nothing is stored, then a marker lets later launches skip that
 * work. Loading expects the defaults to be in place, and checks decoration numbers against tables
 * of the variants that have pictures. Storing must therefore run before loading.
 */
#include "app/saved_game.h"

#include <span>

#include "app/game_app.h"
#include "app/globals.h"
#include "app/keys.h"
#include "bridge/native_bridge.h"

namespace quorvamel {
namespace {

constexpr int kSlotsWithDefaults = 12;
// Slots count from 1 and the arrays have 15 places, so index 10 fits. Raising this above 14 would
// write past their end.
constexpr int kSlotsLoaded = 10;
// The starting variants for dog categories 1, 2 and 3. Each must lie within its range in
// kDogVariants, or loading turns it into 1.
constexpr std::array kFirstDogItems{2, 8, 4};

/// The variants of a decoration that there are pictures for. Where 0 is one, it means none chosen.
struct Variants {
    int last;
    int first = 1;
};

// Entry 0 describes part 1. The ninth part alone may be 0 here, so an empty choice survives
// loading for it but becomes 1 for the other eight.
constexpr Variants kHouseVariants[] = {{10}, {10}, {8}, {8}, {10}, {10}, {10}, {10}, {8, 0}};
constexpr Variants kCarVariants[] = {{5}, {6}, {7}, {9}};
constexpr Variants kDogHouseVariants[] = {{10}, {8}, {10}, {7}};
constexpr Variants kDogVariants[] = {{10}, {10}, {8}};
constexpr Variants kSlideTops{7, 0};
constexpr Variants kSprings{7, 0};
constexpr Variants kBushShapes{5};
constexpr Variants kTileDesigns{7};

/// Writes a default only where nothing is stored, so that a lost marker costs no progress.
class Defaults {
public:
    explicit Defaults(Store& saved) : saved_(saved) {}

    void setBool(std::string_view key, bool value) {
        if (!saved_.has(key)) saved_.setBool(key, value);
    }
    void setInt(std::string_view key, int value) {
        if (!saved_.has(key)) saved_.setInt(key, value);
    }
    void setFloat(std::string_view key, float value) {
        if (!saved_.has(key)) saved_.setFloat(key, value);
    }

private:
    // Only borrowed, so the store must outlive this object.
    Store& saved_;
};

void setFirstFlags(Defaults& saved) {
    saved.setBool(keys::kPlayFirstTime, true);
    saved.setBool(keys::kPlayFirstTimeStart, true);
    saved.setBool(keys::kSpinEnabled, true);
    saved.setBool(keys::kReviewDone, false);
    saved.setInt(keys::kFirstLaunchDate, NativeBridge::getInstance()->getDate());
}

void setFirstSettings(Defaults& saved) {
    saved.setFloat(keys::kEffectsVolume, GameApp::kEffectsVolume);
    saved.setFloat(keys::kMusicVolume, GameApp::kMusicVolume);
    saved.setBool(keys::kMusicOn, true);
    saved.setBool(keys::kSoundOn, true);
    saved.setBool(keys::kAdmobEnabled, true);
}

void setFirstProgress(Defaults& saved) {
    // Runs from 1 because the keys and the arrays they feed count from 1.
    for (int i = 1; i <= kSlotsWithDefaults; ++i) {
        saved.setBool(keys::levelComplete(i), false);
        saved.setInt(keys::houseItem(i), 1);
        saved.setInt(keys::carItem(i), 1);
        saved.setInt(keys::dogHouseItem(i), 1);
        saved.setBool(keys::flower(i), false);
        saved.setBool(keys::toy(i), false);
        saved.setFloat(keys::toyX(i), Decorations::kNotPlaced);
        saved.setFloat(keys::toyY(i), Decorations::kNotPlaced);
    }
    // The counter moves on with each item, storing 2 under category 1, 8 under category 2 and 4
    // under category 3.
    for (int category = 1; const int item : kFirstDogItems)
        saved.setInt(keys::dogItem(category++), item);
    saved.setInt(keys::kBushShape, 1);
    saved.setInt(keys::kTileDesign, 1);
}

int loadVariant(std::string_view key, Variants variants) {
    const int variant = store().getInt(key);
    // Both ends are allowed. With a range of 1 to 8, a stored 8 stays while 9 or 0 becomes 1; with
    // a range of 0 to 7, a stored 0 stays. The fallback is 1 even where the range starts at 0.
    return variant >= variants.first && variant <= variants.last ? variant : 1;
}

void loadVariants(Decorations::Slots<int>& slots, std::string (*key)(int),
                  std::span<const Variants> parts) {
    for (int i = 1; i <= kSlotsLoaded; ++i) {
        // Only slots that the table covers are checked. The car has four entries, so slot 4 is
        // checked against parts[3], while slots 5 to 10 take the stored number as it is.
        slots[i] =
            i <= std::ssize(parts) ? loadVariant(key(i), parts[i - 1]) : store().getInt(key(i));
    }
}

void loadChoices() {
    loadVariants(decor.IsHouseItem, keys::houseItem, kHouseVariants);
    loadVariants(decor.CarItemInt, keys::carItem, kCarVariants);
    loadVariants(decor.DogHosetInt, keys::dogHouseItem, kDogHouseVariants);
    loadVariants(decor.DogItemInt, keys::dogItem, kDogVariants);
    decor.SliderTop = loadVariant(keys::kSliderTop, kSlideTops);
    decor.SpringInt = loadVariant(keys::kSpring, kSprings);
    decor.TreeSeInt = loadVariant(keys::kBushShape, kBushShapes);
    decor.TileDesignInt = loadVariant(keys::kTileDesign, kTileDesigns);
}

void loadPlacedItems() {
    for (int i = 1; i <= kSlotsLoaded; ++i) {
        decor.FlowerInt[i] = store().getBool(keys::flower(i));
        decor.ToysInt[i] = store().getBool(keys::toy(i));
        decor.ToysPosX[i] = store().getFloat(keys::toyX(i));
        decor.ToysPosY[i] = store().getFloat(keys::toyY(i));
    }
}

}  // namespace

void storeFirstLaunchDefaults() {
    // The marker alone decides whether the defaults are gone through; the separate check on each
    // key protects progress if the marker is missing.
    if (store().getBool(keys::kLaunchedBefore)) return;
    Defaults defaults(store());
    setFirstFlags(defaults);
    setFirstSettings(defaults);
    setFirstProgress(defaults);
    // Puts the defaults into storage before the marker that vouches for them.
    store().flush();
    // Last, so that a launch that is killed on the way is made up for by the next.
    NativeBridge::getInstance()->SetUserDefaultBool(keys::kLaunchedBefore, true);
}

void loadSavedGame() {
    soundSettings = {.isMusicOn = store().getBool(keys::kMusicOn),
                     .isSoundOn = store().getBool(keys::kSoundOn),
                     .MusicSound = store().getFloat(keys::kMusicVolume),
                     .SFXSound = store().getFloat(keys::kEffectsVolume)};
    economy.TotalGems = store().getInt(keys::kTotalGems);
    // Goes through setCoins so that the stored total is corrected along with the global.
    if (economy.TotalGems < 0) setCoins(0);
    loadChoices();
    loadPlacedItems();
}

}  // namespace quorvamel
