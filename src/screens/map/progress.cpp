/*
 * Reads and clears the saved flags that decide how the map looks. Each level has one flag, and the
 * bathroom and kitchen have three more, one for each room. The choices in decor are kept apart
 * from these flags and are only reset in memory here.
 */
#include "screens/map/progress.h"

#include "app/globals.h"
#include "app/keys.h"
#include "bridge/native_bridge.h"
#include "dog/dog.h"

namespace quorvamel {
namespace {

constexpr int kRooms = 3;

std::string roomKey(int level, int room) {
    // Any level but the bathroom gets the kitchen's key, so callers must pass one of those two.
    return level == place::kBathroom ? keys::bathroomViewComplete(room)
                                     : keys::kitchenViewComplete(room);
}

}  // namespace

bool isLevelFinished(int level) {
    return NativeBridge::getInstance()->GetUserDefaultBool(keys::levelComplete(level));
}

unsigned finishedRooms(int level) {
    unsigned rooms = 0;
    for (int room = 1; room <= kRooms; ++room) {
        // Room n sets bit n - 1: rooms 1 and 3 give 1 + 4 = 5.
        if (store().getBool(roomKey(level, room))) rooms |= 1u << (room - 1);
    }
    return rooms;
}

void resetLevel(int level) {
    store().setBool(keys::levelComplete(level), false);
    if (level == place::kBathroom || level == place::kKitchen) {
        for (int room = 1; room <= kRooms; ++room) store().setBool(roomKey(level, room), false);
    }
    store().flush();
}

// Must run before anything is drawn from decor, or the map would show choices from a level that
// was left halfway or reset.
void forgetUnfinishedChoices() {
    if (!isLevelFinished(place::kPool)) {
        decor.ToysInt.fill(false);
        decor.ToysPosX.fill(Decorations::kNotPlaced);
        decor.ToysPosY.fill(Decorations::kNotPlaced);
        decor.TileDesignInt = 1;
    }
    if (!isLevelFinished(place::kDogDressUp)) {
        std::ranges::copy(Dog::kUsualOutfit, decor.DogItemInt.begin());
    }
    if (!isLevelFinished(place::kGarden)) {
        decor.TreeSeInt = 1;
        decor.FlowerInt.fill(false);
    }
}

}  // namespace quorvamel
