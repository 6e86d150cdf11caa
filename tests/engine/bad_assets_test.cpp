#include <cstdlib>

#include "engine/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// On the real decoders, with a sound device that plays to nobody.
class BadAssets : public EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        start(sdl::makeBackends({}, {.size = kWindow, .offscreen = true}));
    }

    static void useOneOfEach() {
        EXPECT_FALSE(scene().addSprite("a.png", {.at = {50, 50}}).box().empty());
        scene().addParticles("b.plist").restart();
        scene().emplace<Label>({}, "text", TextStyle{.font = "c.ttf"});
        audio().stopEffect(audio().loopEffect("d.mp3"));
        audio().playMusic("e.mp3");
        play(0.5);
        current().draw();
    }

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

TEST_F(BadAssets, APictureThatCannotBeDecodedTakesTheStandInsSize) {
    // A header that claims the largest size there may be, and nothing behind it.
    const std::string_view header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x20\0\0\0\x20\0", 24);
    writeFile("a.png", header);
    Sprite& first = scene().addSprite("a.png", {.at = {50, 50}});
    EXPECT_EQ(first.size, (Size{8192, 8192}));
    current().draw();
    Sprite& second = scene().addSprite("a.png");
    for (const Sprite* sprite : {&first, &second}) {
        EXPECT_EQ(sprite->size, (Size{64, 64}));
        EXPECT_FALSE(sprite->isHitBy({150, 50}));
    }
    EXPECT_THAT(warnings.lines, ElementsAre(StartsWith("a.png")));
}

}  // namespace
}  // namespace engine
