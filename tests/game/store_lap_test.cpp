/*
 * Records file operations during one whole lap, then counts the syncs by the thread that made
 * them.
 */
#include <gmock/gmock.h>

#include "app/globals.h"
#include "engine/recorded_files.h"
#include "playtest/play_through.h"
#include "playtest/temporary_folder.h"

namespace quorvamel::playtest {
namespace {

// A sync takes 10 to 30 ms on a phone's cheap storage: two frames or more.
TEST(StoreInALap, TheFrameThreadMakesNoSyncOfItsOwn) {
    const engine::RecordedFiles files;
    {
        // The block ends the session before the operations are read, so what it does while closing
        // is counted too.
        const TemporaryFolder data;
        Session session({.data = data.path()});
        Player player(session);
        playThrough(player, 1, kLevelCount);
    }
    const std::vector<engine::FileOperation> operations = files.operations();
    const auto syncs = [&](auto onThread) {
        return std::ranges::count_if(operations, [&](const engine::FileOperation& operation) {
            return operation.kind == engine::FileOperation::Sync && onThread(operation.thread);
        });
    };
    // Gives the next check its weight: with no sync recorded at all, its zero would prove nothing.
    EXPECT_GT(syncs([](auto) { return true; }), 0);
    EXPECT_EQ(syncs([](auto thread) { return thread == std::this_thread::get_id(); }), 0);
}

}  // namespace
}  // namespace quorvamel::playtest
