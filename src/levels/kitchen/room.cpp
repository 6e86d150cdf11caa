/*
 * Holds what the rooms share: storing and leaving a finished room, the rubbish step, and the
 * ghosts that show where a thing belongs. finish() writes the key that isDone() later reads for
 * the hub, then pops the scene. Litter is driven from outside: begin() brings the bin, and the
 * step callback handed to the constructor has to call move().
 */
#include "levels/kitchen/room.h"

#include "app/globals.h"
#include "app/keys.h"
#include "bridge/native_bridge.h"

namespace quorvamel::kitchen {
namespace {

constexpr Color kLightGrey{200, 200, 200};

std::string keyOf(RoomId room) {
    return keys::kitchenViewComplete(static_cast<int>(room));
}

std::vector<Sprite*> addScraps(Node& parent, std::string_view pictures,
                               std::span<const Scrap> scraps) {
    std::vector<Sprite*> sprites;
    // The three names bind by position, so they must follow the order of Scrap's fields.
    for (const auto& [art, at, z] : scraps) {
        sprites.push_back(&parent.addSprite(numbered(pictures, art), {.at = at, .z = z}));
    }
    return sprites;
}

}  // namespace

bool isDone(RoomId room) {
    return store().getBool(keyOf(room));
}

Room::Room(RoomId id, std::string_view name, std::string_view backgroundArt)
    : Level({.name = name,
             .family = family::kKitchen,
             .background = backgroundArt,
             .subLevel = static_cast<int>(id),
             .setsNextName = true,
             .coinGlobalZ = 5,
             .burstGlobalZ = 3}),
      id_(id) {
    // The hand and the tap hint share the coins' global z, the arrow that of the bursts.
    hand.sprite.globalZ = tapHint.sprite.globalZ = 5;
    arrow.sprite.globalZ = 3;
}

void Room::finish() {
    fanfare();
    logEnd();
    // At once: home during the celebration must not undo the room.
    NativeBridge::getInstance()->SetUserDefaultBool(keyOf(id_), true);
    game.run(sequence(delay(2), [this] { returnToHub(); }));
}

void Room::returnToHub() {
    // Rooms are numbered from 1, so 0 stands for none of them.
    flow.SubLevel = 0;
    director().popScene();
}

Litter::Litter(Level& level, std::string_view pictures, std::span<const Scrap> scraps,
               const DustbinStyle& bin, float maxY, Callback step)
    : pieces_(level, {.maxY = maxY, .heldZ = 3}, std::move(step)),
      sprites_(addScraps(level.game, pictures, scraps)),
      bin_(level, bin) {
    pieces_.add(sprites_);
    bin_.serve(pieces_);
    pieces_.returned += [this] { pieces_.current().sprite.z = 0; };
}

void Litter::begin() {
    bin_.enter([this] { pieces_.wake(); });
}

void Litter::move(Callback then) {
    bin_.take(pieces_, [this, then = std::move(then)] { bin_.leave(then); });
}

Particles& addWipingDust(Node& parent) {
    return parent.addParticles("SpiderParticle.plist", {.z = 1});
}

Sprite& addGhost(Node& parent, std::string_view picture, Vec2 at, int z) {
    Sprite& ghost =
        parent.addSprite(picture, {.at = at, .z = z, .opacity = kDormant, .visible = false});
    ghost.run(loop(tintTo(0.5, kGrey), tintTo(0.5, kLightGrey)));
    return ghost;
}

// The handlers keep a reference to the ghost, so it must live as long as the thing can signal. One
// thing may be given several ghosts.
void showWhileHeld(Sprite& ghost, Draggable& thing) {
    thing.picked += [&ghost] { ghost.visible = true; };
    thing.released += [&ghost] { ghost.visible = false; };
}

// The pulse loops without end and would tint against the turn to white, so it is stopped first. A
// caller's own action on the ghost must start after this call.
void solidify(Sprite& ghost, double seconds) {
    ghost.stopActions();
    ghost.opacity = kOpaque;
    ghost.run(tintTo(seconds, kWhite));
}

}  // namespace quorvamel::kitchen
