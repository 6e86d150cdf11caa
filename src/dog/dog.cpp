/*
 * Builds the puppy from child sprites and gives the body, tongue, eyelids and tail endless actions
 * of their own. Whatever hangs on the face, such as the eyes, the ears and the item of category 2,
 * turns with it when the head tilts. Changing clothes swaps the picture of a sprite already in
 * place. The larger gestures come from timers on a scene and are short enough to end before their
 * timer fires again.
 */
#include "dog/dog.h"

namespace quorvamel {
namespace {

constexpr Vec2 kLookAhead{114, 111};
constexpr Vec2 kGlances[] = {{106, 107}, {123, 107}, {114, 100}, {120, 122}, {103, 118}};

// The scales are absolute, so this needs the dog's resting scale: at 1 it goes to 1.02 wide and
// 0.98 high, then back to 1.
Action breathing(float rest) {
    return loop(scaleTo(1, {rest + 0.02, rest - 0.02}), scaleTo(1, rest));
}

Action panting() {
    return loop(delay(2), repeat(2, sequence(scaleTo(0.2, {1, 0.9}), scaleTo(0.2, 1))));
}

Action blinking() {
    // Ends on picture 0, the one the eyelids start with, so they rest in that state between
    // blinks.
    const Action blink = animate(0.1, {"V10_DogEyeBlink_1.png", "V10_DogEyeBlink_2.png",
                                       "V10_DogEyeBlink_3.png", "V10_DogEyeBlink_0.png"});
    return sequence(delay(2), loop(blink, delay(3)));
}

Action wagging() {
    // Turning back to an absolute 0 keeps the tail from drifting over many wags.
    return loop(delay(2), repeat(5, sequence(rotateBy(0.2, 15), rotateTo(0.2, 0))));
}

Action wiggle(float degrees) {
    return repeat(4, sequence(rotateBy(0.2, degrees), rotateBy(0.2, -degrees)));
}

}  // namespace

Dog::Dog(float restScale) : Sprite("V10_DogBody.png") {
    run(breathing(restScale));
    addFace();
    addItem(*this, 1, {.at = {139, 160}, .z = 1});
    addSprite("V10_DogLeg_0.png", {.at = {240, 108}, .z = -1});
    addSprite("V10_DogLeg_1.png", {.at = {198, 83}});
    addItem(*this, 3, {.at = {157, 41}, .z = 1});
    addSprite("V10_DogTail.png", {.at = {23, 47}, .z = -1, .anchor = {0.8f, 0.8f}}).run(wagging());
}

Dog& Dog::addTo(Node& parent, Vec2 at, float restScale) {
    // The scale is given twice: the placement sets it, and the constructor needs it so that
    // breathing returns to the same size.
    return parent.emplace<Dog>({.at = at, .scale = restScale, .anchor = {0.6f, 0.2f}}, restScale);
}

// The eyes lie behind the face and show through two holes in it.
void Dog::addFace() {
    Sprite& face = addSprite("V10_DogFace.png", {.at = {270, 292}, .z = 2});
    face_ = &face;
    face.addSprite("V10_DogTounge.png", {.at = {126, 16}, .anchor = {0.5f, 0.9f}}).run(panting());
    face.addSprite("V10_DogNose.png", {.at = {113, 92}});
    rightEar_ =
        &face.addSprite("V10_DogEar_R.png", {.at = {156, 167}, .z = -1, .anchor = {0.4f, 0.9f}});
    face.addSprite("V10_DogEyeWhitePart.png", {.at = {113, 110}, .z = -1});
    eyeball_ = &face.addSprite("V10_DogEyeBall.png", {.at = kLookAhead, .z = -1});
    face.addSprite("V10_DogEyeBlink_0.png", {.at = {111, 110}}).run(blinking());
    addItem(face, 2, {.at = {110, 118}, .z = 1});
    leftEar_ = &face.addSprite("V10_DogEar_L.png", {.at = {44, 172}, .anchor = {0.9f, 0.9f}});
}

// Categories run from 1 to 3 and index the arrays directly, leaving slot 0 unused; at() throws for
// anything past 3.
void Dog::addItem(Node& carrier, int category, const Placement& placement) {
    worn_.at(category) =
        &carrier.addSprite(itemPicture(category, kUsualOutfit.at(category)), placement);
}

std::string Dog::itemPicture(int category, int item) {
    return fmt::format("V10_DogItem_{}_{}.png", category, item);
}

void Dog::wear(int category, int item) {
    wornItem(category).setPicture(itemPicture(category, item));
}

// The timers belong to the scene but call this dog, so it must live as long as they do. A glance
// lasts 1 + 2 + 0.2 = 3.2 of its 5 seconds and a tilt 2 of its 6, so the relative turns of one
// round do not mix with the next.
void Dog::fidgetOn(Node& scene) {
    scene.schedule("DogEyeBallAnimation", 5, [this] { DogEyeBallAnimation(); });
    scene.schedule("DogAnimation", 6, [this] { DogAnimation(); });
}

void Dog::DogEyeBallAnimation() {
    const Vec2 glance = kGlances[randomInt(1, std::size(kGlances)) - 1];
    eyeball_->run(sequence(moveTo(1, glance), delay(2), moveTo(0.2, kLookAhead)));
}

void Dog::DogAnimation() {
    const int lot = randomInt(1, 6);
    // Lots 1 and 2 move ears and head, 3 and 5 the ears alone, 4 and 6 the head alone.
    if (lot <= 2) {
        wiggleEars(-10);
        tiltHead();
    } else if (lot % 2 == 1) {
        wiggleEars(10);
    } else {
        tiltHead();
    }
}

// The left ear gets the opposite angle, so the two mirror each other.
void Dog::wiggleEars(float rightEarDegrees) {
    rightEar_->run(wiggle(rightEarDegrees));
    leftEar_->run(wiggle(-rightEarDegrees));
}

void Dog::tiltHead() {
    face_->run(sequence(rotateBy(0.5, -10), delay(1), rotateBy(0.5, 10)));
}

}  // namespace quorvamel
