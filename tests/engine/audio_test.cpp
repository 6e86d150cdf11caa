#include <cstdlib>

#include "desktop/launch_options.h"
#include "engine/engine_fixture.h"

namespace engine {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, ALoopOutlastsAFloodOfEffectsAndTheStoppingOfAnEndedOne) {
    writeFile("tap.mp3", "");
    writeFile("water.mp3", "");
    const EffectId ended = audio().playEffect("tap.mp3");
    for (int i = 1; i < Mixer::kChannels; ++i) audio().playEffect("tap.mp3");
    const EffectId water = audio().loopEffect("water.mp3");
    for (int i = 0; i < 100; ++i) audio().playEffect("tap.mp3");
    audio().stopEffect(ended);
    EXPECT_THAT(audio().loopingEffects(), testing::ElementsAre("water.mp3"));
    audio().stopEffect(water);
    EXPECT_THAT(audio().loopingEffects(), testing::IsEmpty());
}

// The device plays to nobody, but the files are decoded as on a phone: a warning would mean that a
// baked sound or the device could not be opened.
TEST_F(AudioTest, BakedSoundsAndMusicPlayOnARealMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    start(sdl::makeBackends({}, {.size = kWindow, .offscreen = true}));
    for (const char* name : {"Tap Button.mp3", "BGMusic.mp3"})
        std::filesystem::copy(quorvamel::defaultAssetFolder() / name, assets().path(name));
    audio().stopEffect(audio().loopEffect("Tap Button.mp3"));
    audio().playMusic("BGMusic.mp3");
    EXPECT_THAT(warnings.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
