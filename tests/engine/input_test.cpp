/*
 * Feeds touches and keys to the engine and checks who hears them, in what order and when. Input
 * waits for the next frame, so tests press or move first and then step. Ear nodes write what they
 * hear into a list that heardInAFrame() returns and empties, while the scrolling tests read the
 * view's offset instead.
 */
#include "engine/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

struct Ear : Node {
    Ear(std::string earName, Notes& earNotes) : name(std::move(earName)), notes(earNotes) {}

    TouchClaim onTouchBegan(const Touch&) override {
        notes.push_back(name + " began");
        // Follow asks for the rest of the touch but lets nodes further down hear it too, unlike a
        // button.
        return TouchClaim::Follow;
    }
    void onTouchMoved(const Touch& touch) override {
        notes.push_back(name + " moved " +
                        std::to_string(std::lround(touch.location.x - touch.previous.x)));
    }
    void onTouchEnded(const Touch&) override { notes.push_back(name + " ended"); }
    void onKeyReleased(Key) override { notes.push_back(name + " key"); }

    std::string name;
    // Belongs to the fixture and is shared by all ears, so that it records the order between them.
    Notes& notes;
};

class InputTest : public EngineTest {
protected:
    Ear& addEar(const char* name, const Placement& placement = {}) {
        return scene().emplace<Ear>(placement, name, notes);
    }
    Notes heardInAFrame() {
        frame();
        return std::exchange(notes, {});
    }

    Notes notes;
};

TEST_F(InputTest, IsHeardFromTheTopDownUntilAButtonSwallowsItEvenInAPause) {
    writePicture("button.png", 20, {}, {});
    addEar("top", {.z = -1, .globalZ = 1});
    addEar("bottom");
    addEar("middle", {.z = 2});
    scene().emplace<Button>({.at = {50, 50}, .z = 1}, "button.png", "button.png");
    director().pause();
    input().press({50, 50});
    input().release();
    // The order is top by its globalZ, then middle at z 2, then the button at z 1, which keeps the
    // touch from bottom at z 0. The second press misses the button, which spans 40 to 60, and so
    // gets through.
    EXPECT_THAT(heardInAFrame(),
                ElementsAre("top began", "middle began", "top ended", "middle ended"));
    input().press({10, 10});
    EXPECT_THAT(heardInAFrame(), ElementsAre("top began", "middle began", "bottom began"));
}

TEST_F(InputTest, AFastMouseMovesOnceAFrameAndASecondFingerIsIgnored) {
    addEar("ear");
    // Without a finger down a move is not heard.
    input().move({5, 0});
    input().press({0, 0});
    input().press({90, 0});
    for (int x = 1; x <= 16; ++x) input().move({static_cast<float>(x), 0});
    // Sixteen moves of 1 arrive as one of 16, measured from the press at 0.
    EXPECT_THAT(heardInAFrame(), ElementsAre("ear began", "ear moved 16"));
    input().move({16, 0});
    EXPECT_THAT(heardInAFrame(), IsEmpty());
}

TEST_F(InputTest, ATouchNeverReachesTheNextSceneOrARemovedNode) {
    Ear& removed = addEar("removed");
    input().press({0, 0});
    heardInAFrame();
    removed.remove();
    input().move({1, 0});
    EXPECT_THAT(heardInAFrame(), IsEmpty());

    input().release();
    addEar("old");
    input().press({0, 0});
    heardInAFrame();
    director().replaceScene(std::make_unique<Scene>("Next"));
    frame();
    // The touch is still held but began in the old scene, so this ear must hear neither its move
    // nor its end.
    addEar("new");
    input().move({2, 0});
    input().release();
    EXPECT_THAT(heardInAFrame(), IsEmpty());
}

TEST_F(InputTest, WhatComesWhileItIsSwitchedOffIsDropped) {
    addEar("ear");
    input().enabled = false;
    input().press({0, 0});
    input().releaseKey(Key::Back);
    frame();
    input().enabled = true;
    // The press was dropped for good, so this release has no touch to end.
    input().release();
    input().releaseKey(Key::Back);
    EXPECT_THAT(heardInAFrame(), ElementsAre("ear key"));
}

class Scrolling : public EngineTest {
protected:
    static ScrollView& addStreet() {
        auto& street = scene().emplace<ScrollView>({}, ScrollView::Direction::Horizontal, kWindow);
        street.content().size = {2000, 100};
        return street;
    }

    // Leaves the finger down, so the caller has to release it. From 180 to 100 it moves to 160,
    // 140, 120 and 100, a frame apart, which gives the view a speed to glide on with.
    static void drag(float from, float to) {
        input().press({from, 50});
        for (const float share : {0.25f, 0.5f, 0.75f, 1.f}) {
            input().move({std::lerp(from, to, share), 50});
            frame();
        }
    }
};

TEST_F(Scrolling, FlingsAndStopsGlidingWhenTouched) {
    const ScrollView& street = addStreet();
    drag(180, 100);
    EXPECT_THAT(street.offset(), IsAt(Vec2{-80, 0}));
    input().release();
    play(0.2);
    const Vec2 caught = street.offset();
    EXPECT_LT(caught.x, -150);
    // Moves by only 3, too little to scroll, but the touch alone must end the glide.
    drag(100, 103);  // a wobbling tap
    input().release();
    play(1);
    EXPECT_EQ(street.offset(), caught);
}

TEST_F(Scrolling, SpringsBackFromItsEnds) {
    ScrollView& street = addStreet();
    street.setOffset({-5000, 0});
    drag(180, 100);
    EXPECT_LT(street.offset().x, -1800);
    input().release();
    play(1);
    // The content is 2000 wide in a view of 200, so the far end is 200 - 2000 = -1800.
    EXPECT_EQ(street.offset(), (Vec2{-1800, 0}));
}

}  // namespace
}  // namespace engine
