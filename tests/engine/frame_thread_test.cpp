#include "engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using FrameThread = EngineTest;

TEST_F(FrameThread, DropsWorkBeyondTheMostThatWaitsAndTakesMoreOnceItHasRun) {
    std::vector<std::size_t> done;
    for (std::size_t i = 0; i < 3 * kMostWaitingWork; ++i) {
        postToFrameThread([&done, i] { done.push_back(i); });
    }
    frame();
    ASSERT_EQ(done.size(), kMostWaitingWork);
    EXPECT_EQ(done.back(), kMostWaitingWork - 1);
    postToFrameThread([&done] { done.push_back(0); });
    frame();
    EXPECT_EQ(done.size(), kMostWaitingWork + 1);
}

TEST_F(FrameThread, KeepsOnlyTheLatestOfARowOfOneKind) {
    std::vector<std::string> done;
    const auto note = [&done](std::string what) { return [&done, what] { done.push_back(what); }; };
    postToFrameThread(note("press"));
    const std::size_t moves = 3 * kMostWaitingWork;
    for (std::size_t i = 1; i <= moves; ++i) postToFrameThread(note(std::to_string(i)), "move");
    postToFrameThread(note("release"));
    postToFrameThread(note("banner"), "banner");
    postToFrameThread(note("0"), "move");
    frame();
    EXPECT_THAT(done, ElementsAre("press", std::to_string(moves), "release", "banner", "0"));
}

}  // namespace
}  // namespace engine
