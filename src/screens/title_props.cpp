/*
 * Places four groups of props in a room and gives each an endless action, after which nothing here
 * has to be called again. The title, broom and dustpan first slide in over half a second, while
 * the shower hangs in place from the start. The duster and sponge are children of the title, so
 * they swing along with it as they work.
 */
#include "screens/title_props.h"

#include <span>

namespace quorvamel {
namespace {

constexpr Vec2 kFarRight{1000, 0};

struct Stroke {
    double seconds;
    Vec2 to;
};

// Both tools move in the title's space.
constexpr Vec2 kDusterStart{75, 160};
constexpr Stroke kDusterStrokes[] = {
    {0.2, {127, 185}}, {0.2, {129, 142}}, {0.1, {170, 160}}, {0.5, {309, 160}}};

constexpr Vec2 kSpongeStart{11, 53};
constexpr Stroke kSpongeStrokes[] = {
    {0.4, {78, 102}}, {0.2, {60, 47}},   {0.2, {124, 108}}, {0.2, {169, 90}}, {0.2, {157, 61}},
    {0.2, {207, 96}}, {0.2, {206, 52}},  {0.2, {251, 102}}, {0.2, {262, 58}}, {0.2, {315, 107}},
    {0.2, {316, 56}}, {0.4, {376, 117}}, {0.2, {332, 37}},  {0.7, {65, 26}},
};

Action follow(std::span<const Stroke> strokes) {
    std::vector<Action> moves;
    for (const Stroke& stroke : strokes) moves.push_back(moveTo(stroke.seconds, stroke.to));
    return sequenceOf(std::move(moves));
}

// The particles are captured by reference, so they must live as long as the action runs. Both
// callers meet this by making them a child of the sprite that runs it.
Action whileEmitting(Particles& particles, Action work) {
    return sequence([&particles] { particles.restart(); }, std::move(work),
                    [&particles] { particles.stop(); });
}

// It ends upright, so that a loop can repeat it without a jump. swing(3, -10) takes 3 x 6 seconds
// for the swings and 1 to settle, 19 in all.
Action swing(double secondsEachWay, float firstDegrees) {
    const Action toAndFro =
        sequence(rotateTo(secondsEachWay, firstDegrees), rotateTo(secondsEachWay, -firstDegrees));
    return sequence(repeat(3, toAndFro), rotateTo(1, 0));
}

void addDuster(Node& title) {
    // The strokes end at x 309, so each round first jumps back to the start in no time. A round
    // lasts 3 seconds: 1 of waiting, 1 of strokes, 1 of waiting.
    title.addSprite("MainScreenTitleTool1.png", {.at = kDusterStart, .visible = false})
        .run(loop(moveTo(0, kDusterStart), show(), delay(1), follow(kDusterStrokes), delay(1)));
}

void addSponge(Node& title) {
    Sprite& sponge =
        title.addSprite("MainScreenTitleTool2.png", {.at = kSpongeStart, .visible = false});
    Particles& foam =
        sponge.addParticles("MainScreenToolPartical.plist", {.at = {22, 37}, .z = -1});
    sponge.run(loop(moveTo(0, kSpongeStart), show(), delay(2),
                    whileEmitting(foam, follow(kSpongeStrokes)), delay(2)));
}

void addTitle(Node& room) {
    // Subtracting the drop starts the title at a height of 1605, and moving by it brings the title
    // down to 605. The anchor at the middle of the top edge makes it swing like a hanging sign.
    constexpr Vec2 kDrop{0, -1000};
    Sprite& title = room.addSprite(
        "MainScreenTitle.png", {.at = Vec2{600, 605} - kDrop, .scale = 0.8, .anchor = {0.5f, 1}});
    title.run(sequence(expoIn(moveBy(0.5, kDrop)), loop(swing(3, -10), delay(5))));
    addDuster(title);
    addSponge(title);
}

void addBroom(Node& room) {
    constexpr Vec2 kRest{907, 338};
    room.addSprite("MainScreenBoom.png", {.at = kRest + kFarRight, .anchor = {0.55f, 1}})
        .run(sequence(expoIn(moveTo(0.5, kRest)), loop(delay(3), swing(1, 10), delay(2))));
}

void addDustpan(Node& room) {
    constexpr Vec2 kRest{998, 210};
    // The scoop ends where it began, at the rest point, so the loop needs no step to put the
    // dustpan back.
    const Action scoop = sequence(moveTo(2, {883, 190}), delay(1), moveTo(2, kRest));
    room.addSprite("MainScreenBoomCleaner.png", {.at = kRest + kFarRight})
        .run(sequence(expoIn(moveTo(0.5, kRest)), loop(delay(3), scoop, delay(2))));
}

void addShower(Node& room) {
    constexpr Vec2 kRest{829, 703};
    Sprite& shower = room.addSprite("MainScreenShower.png", {.at = kRest});
    Particles& water =
        shower.addParticles("MainScreenSowerPartical.plist", {.at = {47, 26}, .z = -1});
    const Action rinse = repeat(3, sequence(moveTo(2, {614, 687}), moveTo(2, kRest)));
    shower.run(loop(delay(2), whileEmitting(water, rinse), delay(3)));
}

}  // namespace

void addTitleProps(Node& room) {
    addTitle(room);
    addBroom(room);
    addDustpan(room);
    addShower(room);
}

}  // namespace quorvamel
