/*
 * Runs actions and timers on nodes of a nearly empty scene and checks where time takes them. A
 * test hands work to run() or schedule(), lets play() step frames of 1/60 s, then compares the
 * node's state or the counter that count() raises. No device is needed, as the fixture starts its
 * null backends.
 */
#include "engine/engine_fixture.h"

namespace engine {
namespace {

class Actions : public EngineTest {
protected:
    static Node& addNode() { return scene().emplace<Node>({}); }
    Callback count() {
        return [this] { ++calls; };
    }

    int calls = 0;
};

TEST_F(Actions, MovementsAddUpWithEachOtherAndWithADrag) {
    Node& node = addNode();
    node.run(moveBy(1, {100, 0}));
    node.run(jumpBy(1, {}, 40));
    play(0.5);
    // Halfway, the move has covered 50 of its 100 and the jump is at its peak of 40. The 7 added
    // by hand must survive, so neither action may write an absolute position.
    EXPECT_THAT(node.position, IsAt(Vec2{50, 40}));
    node.position += {0, 7};
    play(0.5);
    EXPECT_THAT(node.position, IsAt(Vec2{100, 7}));
}

TEST_F(Actions, ANodeRunsAnActionFromTheMomentItIsGivenOneButATimerIsNone) {
    Node& node = addNode();
    node.schedule("tick", 0.1, count());
    EXPECT_FALSE(node.isRunningActions());
    node.run(delay(0.5));
    EXPECT_TRUE(node.isRunningActions());
    play(0.5);
    EXPECT_FALSE(node.isRunningActions());
    node.stopActions();
    play(0.5);
    EXPECT_EQ(calls, 10);
}

TEST_F(Actions, ASequenceHandsOnLeftOverTime) {
    Node& node = addNode();
    // A round lasts 0.01 s, so 10 s hold 1000 rounds but only 600 frames. Unused time must pass
    // from step to step and from round to round, or the count falls short.
    node.run(loop(moveBy(0.007, {1, 0}), delay(0.003), count()));
    play(10);
    EXPECT_EQ(calls, 1000);
    EXPECT_THAT(node.position, IsAt(Vec2{1000, 0}));
}

TEST_F(Actions, EveryEaseEndsExactlyOnItsTarget) {
    for (const Ease ease :
         {expoIn, expoOut, backIn, backOut, backInOut, elasticOut, elasticInOut}) {
        Node& node = addNode();
        node.run(ease(spawn(moveTo(0.31, {13.7f, -5.1f}), scaleTo(0.31, 0.3), fadeTo(0.31, 10),
                            rotateBy(0.2, 33))));
        play(0.35);
        EXPECT_EQ(node.position, (Vec2{13.7f, -5.1f}));
        EXPECT_EQ(node.scale, Scale(0.3));
        EXPECT_EQ(node.opacity, 10);
        EXPECT_EQ(node.rotation, 33);
    }
}

TEST_F(Actions, ACallInsideAnEaseThatPullsBackRunsOnce) {
    Node& node = addNode();
    node.run(backIn(spawn(count(), moveBy(1, {100, 0}))));
    addNode().run(backIn(sequence(count(), delay(1))));
    play(0.3);
    // backIn dips below its start before it moves forward, so progress passes the start twice. The
    // calls there must still fire once for each node, 2 in all.
    EXPECT_LT(node.position.x, 0);
    play(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(Actions, ARepeatedTurnTo720KeepsSpinning) {
    Node& node = addNode();
    node.run(forever(rotateTo(1, 720)));
    play(5.25);
    // A quarter round is left after five. It stands at 90 degrees because a round turns by 360; a
    // turn by 720 would give 180.
    EXPECT_NEAR(std::fmod(node.rotation, 360), 90, 0.1);
}

TEST_F(Actions, ACallStepMayStopItsOwnActionAndStartAnother) {
    Node& node = addNode();
    const auto restart = [&] {
        node.stopActions();
        node.run(moveBy(0.1, {5, 0}));
    };
    node.run(spawn(sequence(restart, count()), count()));
    node.run(count());
    play(1);
    // restart drops all that the node runs, the rest of its own spawn and the separate count()
    // included, before any of it is called. Only the new move is left.
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(node.position, IsAt(Vec2{5, 0}));
}

TEST_F(Actions, ANodeRemovedByACallStepLivesOutTheFrameAndNoLonger) {
    Node& parent = addNode();
    Node& child = parent.emplace<Node>({});
    const auto alive = std::make_shared<int>();
    child.run(sequence([&parent, alive] { parent.remove(); }, [&] { calls += child.isRemoved(); },
                       delay(0.1), count()));
    child.schedule("tick", 0, count());
    play(1);
    // The one call is isRemoved() added as 1, in the same frame as the removal. The timer and the
    // delayed count() add nothing, and a use count of 1 shows that the node's callbacks are
    // destroyed.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(alive.use_count(), 1);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Actions, ACallStepMayReplaceTheSceneWhichLastsToTheEndOfTheFrame) {
    std::string seen;
    addNode().run(sequence([] { director().replaceScene(std::make_unique<Scene>("Next")); },
                           [&] { seen = scene().name; }, delay(0.1), count()));
    play(1);
    EXPECT_EQ(seen, "First");
    EXPECT_EQ(scene().name, "Next");
    EXPECT_EQ(calls, 0);
}

TEST_F(Actions, ChainsThatTakeNoTimeCannotHangAFrame) {
    Node& node = addNode();
    const Callback again = [&] {
        ++calls;
        node.run(again);
    };
    node.run(again);
    node.run(loop(delay(0), count()));
    play(1);
    // 60 frames with one call from each chain: an action given during a call, or a round that
    // takes no time, waits for the next frame.
    EXPECT_EQ(calls, 120);
}

TEST_F(Actions, ATimerReplacesItsNamesakeAndMayCancelItself) {
    Node& node = addNode();
    node.scheduleOnce("tick", 0.1, [] { ADD_FAILURE(); });
    node.schedule("tick", 0.001, [&] {
        if (++calls == 3) node.unschedule("tick");
    });
    play(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, TimeStandsStillInASceneThatWaitsOrIsCoveredButNotOffstage) {
    Node& covered = addNode();
    auto next = std::make_unique<Scene>("Next");
    Node& waiting = next->emplace<Node>({});
    for (Node* node : {&covered, &waiting}) node->run(moveBy(10, {100, 0}));
    director().offstage().schedule("tick", 1, count());
    play(1);
    director().pushScene(std::move(next));
    play(2);
    EXPECT_THAT(covered.position, IsAt(Vec2{10, 0}));
    EXPECT_THAT(waiting.position, IsAt(Vec2{20, 0}));
    director().popScene();
    director().popScene();  // the last scene stays
    play(1);
    EXPECT_THAT(covered.position, IsAt(Vec2{20, 0}));
    EXPECT_EQ(calls, 4);
}

TEST_F(Actions, NeitherAPauseNorAStallMakesTimeJump) {
    Node& node = addNode();
    node.run(moveBy(10, {100, 0}));
    director().pause();
    play(3);
    director().resume();
    current().step(30);
    // A step of 30 s counts as 0.1 s, which at 10 units a second moves the node by 1.
    EXPECT_THAT(node.position, IsAt(Vec2{1, 0}));
}

}  // namespace
}  // namespace engine
