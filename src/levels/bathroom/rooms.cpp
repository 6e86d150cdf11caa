/*
 * Stores each room's completion flag, reads it back, and runs the ending that rooms share.
 */
#include "levels/bathroom/rooms.h"

#include "app/keys.h"
#include "bridge/native_bridge.h"

namespace quorvamel::bathroom {

bool isFinished(Room room) {
    return store().getBool(keys::bathroomViewComplete(room));
}

// Writes the same key that isFinished reads through store().
void setFinished(Room room, bool finished) {
    NativeBridge::getInstance()->SetUserDefaultBool(keys::bathroomViewComplete(room), finished);
}

void finishRoom(Level& level, Room room) {
    setFinished(room, true);
    level.fanfare();
    level.panel().OpenSettingPanel();
    level.logEnd();
    ++flow.V7_Complete;
}

}  // namespace quorvamel::bathroom
