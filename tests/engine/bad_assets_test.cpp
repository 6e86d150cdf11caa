#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>

#include "engine/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// A header that claims the largest size there may be.
const std::string kLyingHeader("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x20\0\0\0\x20\0", 24);

/// On the real decoders, with a sound device that plays to nobody.
class BadAssets : public EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        start(sdl::makeBackends({}, {.size = kWindow, .offscreen = true}));
    }

    /// Uses each asset in turn, and keeps the longest time that one use took.
    void useOneOfEach() {
        timed([] { EXPECT_FALSE(scene().addSprite("a.png", {.at = {50, 50}}).box().empty()); });
        timed([] { scene().addParticles("b.plist").restart(); });
        timed([] { scene().emplace<Label>({}, "text", TextStyle{.font = "c.ttf"}); });
        timed([] { audio().stopEffect(audio().loopEffect("d.mp3")); });
        timed([] { audio().playMusic("e.mp3"); });
        play(0.5);
        timed([] { current().draw(); });
    }

    void timed(const std::function<void()>& use) {
        const auto start = std::chrono::steady_clock::now();
        use();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
    }

    double slowest = 0;  ///< seconds, the longest that one use of an asset took

    void expectOneLineForEach() {
        useOneOfEach();
        assets().releasePictures();
        useOneOfEach();
        EXPECT_THAT(warnings.lines,
                    ElementsAre(StartsWith("a.png"), StartsWith("b.plist"), StartsWith("c.ttf"),
                                StartsWith("d.mp3"), StartsWith("e.mp3")));
    }
};

TEST_F(BadAssets, MissingFilesCostOneLineEach) {
    expectOneLineForEach();
}

TEST_F(BadAssets, DamagedFilesCostOneLineEach) {
    for (const char* name : {"a.png", "b.plist", "c.ttf", "d.mp3", "e.mp3"})
        writeFile(name, "<plist><dict><key>cut short");
    expectOneLineForEach();
}

TEST_F(BadAssets, AParticleFileTooLargeForMemoryIsDamaged) {
    writeFile("b.plist", "");
    std::filesystem::resize_file(assets().path("b.plist"), std::uintmax_t{1} << 40);
    scene().addParticles("b.plist");
    EXPECT_THAT(warnings.lines, ElementsAre(StartsWith("b.plist")));
}

// Some loaders read a sound whole into memory: a sparse music file of a terabyte once crashed the
// first screen.
TEST_F(BadAssets, SoundFilesTooLargeForMemoryAreDamaged) {
    for (const char* name : {"d.mp3", "e.mp3"}) {
        writeFile(name, "");
        std::filesystem::resize_file(assets().path(name), std::uintmax_t{1} << 40);
    }
    alarm(20);
    audio().stopEffect(audio().loopEffect("d.mp3"));
    audio().playMusic("e.mp3");
    alarm(0);
    EXPECT_THAT(warnings.lines, ElementsAre(StartsWith("d.mp3"), StartsWith("e.mp3")));
}

using MakeFile = void (*)(const std::filesystem::path&);

class NotARegularFile : public BadAssets,
                        public testing::WithParamInterface<std::tuple<MakeFile, const char*>> {};

// A pipe with no writer stalls a plain open, and a device feeds a reader forever: the alarm ends
// the test instead of letting it hang. A refusal takes some microseconds; a child would notice a
// fifth of a second, and a loaded machine still comes in far below it. The other files are missing.
TEST_P(NotARegularFile, CostsOneLineAtOnce) {
    constexpr double kAtOnce = 0.2;
    const auto [make, name] = GetParam();
    make(assets().path(name));
    alarm(20);
    expectOneLineForEach();
    alarm(0);
    EXPECT_LT(slowest, kAtOnce) << "seconds for one use of an asset";
}

INSTANTIATE_TEST_SUITE_P(
    PipesFoldersAndDevices, NotARegularFile,
    testing::Combine(
        testing::Values([](const std::filesystem::path& path) { mkfifo(path.c_str(), 0600); },
                        [](const std::filesystem::path& path) { create_directory(path); },
                        [](const std::filesystem::path& path) {
                            create_symlink("/dev/zero", path);
                        }),
        testing::Values("a.png", "b.plist", "c.ttf", "d.mp3", "e.mp3")));

TEST_F(BadAssets, APictureThatCannotBeDecodedTakesTheStandInsSize) {
    // One header with nothing behind it, and one with enough bytes behind it to be believed until
    // it is decoded.
    writeFile("a.png", kLyingHeader);
    writeFile("b.png", kLyingHeader + std::string(10000, 'x'));
    const Sprite& bare = scene().addSprite("a.png", {.at = {50, 50}, .visible = false});
    EXPECT_EQ(bare.size, (Size{64, 64}));
    Sprite& believed = scene().addSprite("b.png", {.at = {50, 50}});
    EXPECT_EQ(believed.size, (Size{8192, 8192}));
    current().draw();
    Sprite& later = scene().addSprite("b.png");
    for (const Sprite* sprite : {&believed, &later}) {
        EXPECT_EQ(sprite->size, (Size{64, 64}));
        EXPECT_FALSE(sprite->isHitBy({150, 50}));
    }
    EXPECT_THAT(warnings.lines, ElementsAre(StartsWith("a.png"), StartsWith("b.png")));
}

TEST_F(BadAssets, APictureThatCannotBeReadKeepsTheSizeThatTheBakeRecorded) {
    writeFile("picture-sizes.txt", "300 120 a.png\n0 9 c.png\n200 100 long name.png\n");
    writeFile("a.png", "");
    writeFile("long name.png", kLyingHeader + std::string(10000, 'x'));
    const Sprite& unread = scene().addSprite("a.png", {.at = {50, 50}, .visible = false});
    Sprite& undecoded = scene().addSprite("long name.png", {.at = {50, 50}});
    current().draw();
    EXPECT_EQ(unread.size, (Size{300, 120}));
    EXPECT_EQ(undecoded.size, (Size{200, 100}));
    EXPECT_TRUE(undecoded.isHitBy({140, 90}));
    EXPECT_EQ(scene().addSprite("c.png").size, (Size{64, 64}));
}

}  // namespace
}  // namespace engine
