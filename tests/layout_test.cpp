/*
 * Reads every file under the sources folder and compares its folder's rank with that of each
 * quoted include, which may be equal or lower.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

/// The folders of src/ from the bottom up. Those of one rank may include each other.
const std::map<std::string, int> kRanks{
    {"engine", 0}, {"bridge", 1},  {"app", 1},  {"panel", 2}, {"dog", 3},     {"levels/common", 4},
    {"levels", 5}, {"screens", 6}, {"game", 7}, {"jni", 8},   {"desktop", 9},
};

// The longer folder is tried first, or the cut at the first slash would rank levels/common/x.h as
// 5 instead of 4. An unknown folder fails the test but still gets a rank, so the walk goes on.
int rankOf(const std::string& path) {
    const std::string folder =
        path.starts_with("levels/common/") ? "levels/common" : path.substr(0, path.find('/'));
    const auto entry = kRanks.find(folder);
    if (entry != kRanks.end()) return entry->second;
    ADD_FAILURE() << path << " is in no folder of the layout";
    return 0;
}

TEST(Layout, NoIncludePointsUp) {
    constexpr std::string_view kInclude = "#include \"";
    const fs::path sources = QUORVAMEL_SOURCES;
    int includes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const std::string file = entry.path().lexically_relative(sources);
        std::ifstream text(entry.path());
        for (std::string line; std::getline(text, line);) {
            if (!line.starts_with(kInclude)) continue;
            ++includes;
            EXPECT_LE(rankOf(line.substr(kInclude.size())), rankOf(file)) << file << ": " << line;
        }
    }
    // Without a single include found, the loop would have checked nothing.
    EXPECT_GT(includes, 0);
}

}  // namespace
