/*
 * Runs the player in sessions whose mixer or renderer may be wrapped, so that one ability of the
 * game is taken away while the rest works on. One test checks that only sounds really played are
 * heard, the other that dirt which cannot be rubbed out ends the play with Stuck.
 */
#include "playtest/player.h"

#include <gtest/gtest.h>

#include "playtest/ink_renderer.h"

// What the player's hearing and its hand make of what the game does.
namespace quorvamel::playtest {
namespace {

/// Takes no sound at all, as a mixer that cannot decode them.
class DeafMixer : public Mixer {
public:
    explicit DeafMixer(std::unique_ptr<Mixer> inner) : inner_(std::move(inner)) {}

    bool playMusic(const std::filesystem::path&) override { return false; }
    bool playEffect(int, const std::filesystem::path&, bool) override { return false; }
    bool isPlaying(int) const override { return false; }
    void stop(int) override {}
    void stopMusic() override {}
    void setPaused(bool) override {}
    // Volumes alone reach the inner mixer; the play calls answer false without asking it.
    void setVolumes(float music, float effects) override { inner_->setVolumes(music, effects); }

private:
    std::unique_ptr<Mixer> inner_;
};

TEST(Hearing, HearsOnlyWhatTheMixerPlaysAboveNoVolume) {
    std::optional<Session> session(std::in_place);
    Player player(*session);
    const auto hears = [&] {
        // Sounds heard earlier stay in the list, so each check listens from just before its own
        // effect. Otherwise the one at volume 0 would find the effect of the check before it.
        const std::size_t before = player.now();
        audio().playEffect("Tap Button.mp3");
        return player.heard("Tap Button.mp3", before);
    };
    EXPECT_TRUE(hears());
    audio().setEffectsVolume(0);
    EXPECT_FALSE(hears()) << "at volume 0";
    audio().setEffectsVolume(0.5f);
    EXPECT_TRUE(hears());
    // Ends the first session before the next one begins, as audio() is reached without naming a
    // session. The player and the lambda above still refer to the ended one and must not be used
    // from here on.
    session.reset();

    Session deaf(
        {.wrapMixer = [](auto mixer) { return std::make_unique<DeafMixer>(std::move(mixer)); }});
    Player unheard(deaf);
    const std::size_t before = unheard.now();
    audio().playEffect("Tap Button.mp3");
    EXPECT_FALSE(unheard.heard("Tap Button.mp3", before)) << "never played";
    EXPECT_EQ(deaf.count("sound", "Tap Button.mp3"), 0);
}

/// Draws everything but what rubs out, so that no dirt ever goes.
class NoEraseRenderer : public Renderer {
public:
    explicit NoEraseRenderer(std::unique_ptr<Renderer> inner) : inner_(std::move(inner)) {}

    Size frameSize() const override { return inner_->frameSize(); }
    std::unique_ptr<Texture> loadPicture(const std::filesystem::path& file, Size size) override {
        return inner_->loadPicture(file, size);
    }
    std::unique_ptr<Texture> renderText(const std::filesystem::path& font, const std::string& text,
                                        const TextStyle& style) override {
        return inner_->renderText(font, text, style);
    }
    std::unique_ptr<Texture> createTarget(Size size) override { return inner_->createTarget(size); }
    // Rubbing out is dropped only here, where quads go into a texture; the others keep their
    // order, and whole frames pass through drawFrame unfiltered.
    void drawInto(Texture& target, std::span<const Quad> quads) override {
        std::vector<Quad> kept;
        std::ranges::copy_if(quads, std::back_inserter(kept),
                             [](const Quad& quad) { return quad.blend != Blend::Erase; });
        inner_->drawInto(target, kept);
    }
    void drawFrame(Size area, std::span<const Quad> quads) override {
        inner_->drawFrame(area, quads);
    }
    Image readFrame() override { return inner_->readFrame(); }
    void keepTargets() override { inner_->keepTargets(); }
    void present() override { inner_->present(); }

private:
    std::unique_ptr<Renderer> inner_;
};

// The parameter is the banner's height, as the text that the host option takes.
class Rubbing : public testing::TestWithParam<const char*> {};

// A banner squeezes the scene and the tools with it, and the player's aim with them.
TEST_P(Rubbing, StopsThePlayWhenAPassClearsNothingOfTheDirt) {
    Session session({.host = {.bannerHeight = GetParam()}, .wrapRenderer = [](auto renderer) {
                         return std::make_unique<NoEraseRenderer>(std::move(renderer));
                     }});
    Player player(session);
    session.goToLevel(7);
    try {
        player.finishLevel();
        FAIL() << "the bathroom was finished with dirt that never went";
    } catch (const Stuck& stuck) {
        // Stuck is also thrown when the player merely runs out of patience, so the message must
        // show that the fruitless pass was what stopped it.
        EXPECT_NE(std::string(stuck.what()).find("cleared nothing"), std::string::npos)
            << stuck.what();
    }
}

INSTANTIATE_TEST_SUITE_P(BesideABannerOrNot, Rubbing, testing::Values("0", "60"));

}  // namespace
}  // namespace quorvamel::playtest
