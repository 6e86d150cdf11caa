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

}  // namespace
}  // namespace engine
