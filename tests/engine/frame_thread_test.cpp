/*
 * Checks how work posted to the frame thread waits for a frame and which of it is dropped. Each
 * piece of work appends its name to a list when it runs, so the list after a step shows both what
 * survived and in what order. The last test manages its own engines, because it needs a time in
 * which none exists.
 */
#include "engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class FrameThread : public EngineTest {
protected:
    // Posts work that notes what it is when it runs.
    void post(std::string_view kind, std::string what, Waiting waiting = Waiting::InTurn) {
        postToFrameThread(
            kind, [this, what] { done.push_back(what); }, waiting);
    }

    std::vector<std::string> done;
};

TEST_F(FrameThread, ARowOfLatestWorkWaitsAsItsLastAndOtherWorkWaitsInTurn) {
    post("press", "press");
    // Three times the bound, so the moves fit only if a row of them takes up a single place.
    const std::size_t moves = 3 * kMostWaitingWork;
    for (std::size_t i = 1; i <= moves; ++i) post("move", std::to_string(i), Waiting::Latest);
    post("release", "release");
    post("back", "back");
    post("back", "back");
    // Does not replace the earlier moves, because other work has been posted since.
    post("move", "0", Waiting::Latest);
    frame();
    EXPECT_THAT(done, ElementsAre("press", std::to_string(moves), "release", "back", "back", "0"));
}

// Beyond the bound a flood keeps the latest of each kind, in the order in which they came.
TEST_F(FrameThread, BeyondTheBoundEachKindWaitsAsItsLatest) {
    for (std::size_t i = 0; i < 3 * kMostWaitingWork; ++i) post("news", std::to_string(i));
    const std::vector<std::pair<std::string_view, std::string>> beyond = {
        {"press", "press A"},     {"release", "release A"}, {"press", "press B"},
        {"release", "release B"}, {"quit", "quit"},         {"press", "press C"},
        {"news", "latest news"}};
    for (const auto& [kind, what] : beyond) post(kind, what);
    frame();
    // The first kMostWaitingWork news items keep their turn. Past that, a newer item drops the
    // waiting one of its kind and goes to the end: press C replaces B and so follows quit. Four
    // kinds leave four items.
    ASSERT_EQ(done.size(), kMostWaitingWork + 4);
    EXPECT_EQ(done[kMostWaitingWork - 1], std::to_string(kMostWaitingWork - 1));
    EXPECT_THAT(std::vector(done.end() - 4, done.end()),
                ElementsAreArray({"release B", "quit", "press C", "latest news"}));
    done.clear();
    post("news", "after the frame");
    frame();
    EXPECT_THAT(done, ElementsAre("after the frame"));
}

// What was meant for an ended game must not reach the next.
TEST(FrameThreadBetweenEngines, DropsWorkWhileNoEngineRuns) {
    const quorvamel::playtest::TemporaryFolder folder;
    double clock = 0;
    const auto makeEngine = [&] {
        return std::make_unique<Engine>(null::makeBackends({200, 100}, clock),
                                        EngineSettings{.assetFolder = folder.path()});
    };
    std::vector<std::string> done;
    const auto post = [&done](std::string what) {
        postToFrameThread("sound", [&done, what] { done.push_back(what); });
    };
    auto engine = makeEngine();
    post("for the ended game");
    engine.reset();
    post("between two games");
    engine = makeEngine();
    engine->step(0);
    // Both earlier posts are gone: the one that its engine never got to run, and the one made
    // while there was no engine.
    EXPECT_THAT(done, ElementsAre());
    post("for this game");
    engine->step(0);
    EXPECT_THAT(done, ElementsAre("for this game"));
}

}  // namespace
}  // namespace engine
