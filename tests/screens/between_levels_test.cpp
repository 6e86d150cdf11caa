/*
 * Checks the loading screen's timing and the quit popup's hold on a level by running a session and
 * reading what it counted, when scenes arrived and what is in view. The popup tests wrap the mixer
 * in a recorder that notes effects in a static list, which the fixture then searches. Their
 * constructor leaves the popup already open, so each test starts from there.
 */
#include "screens/menus_fixture.h"

namespace quorvamel::playtest {
namespace {

constexpr int kSlide = 2;
constexpr std::string_view kReview = "HostActivity.Review_Popup";

using Loading = MenusTest;

TEST_F(Loading, StartsTheNextLevelAfterSixSeconds) {
    flow.WhichLevelNext = kSlide;
    open(SceneId::Loading);
    session.wait(7);
    EXPECT_NEAR(arrivalOf("V1_SliderClean") - arrivalOf("LoadingScreen"), 6.1, 0.02);
    EXPECT_EQ(session.count("host", kReview), 0);
}

TEST_F(Loading, AsksAReturningPlayerForAReviewOnceAndWrapsAfterTheLastLevel) {
    flow.RateUsManage = true;
    flow.WhichLevelNext = kLevelCount + 1;
    open(SceneId::Loading);
    // The two waits bracket the request: none by 3.65 s, one by 3.75 s. The last wait, to 6.75 s,
    // shows that it isn't repeated.
    session.wait(3.65);
    EXPECT_EQ(session.count("host", kReview), 0);
    session.wait(0.1);
    EXPECT_EQ(session.count("host", kReview), 1);
    session.wait(3);
    EXPECT_EQ(session.count("host", kReview), 1);
    EXPECT_EQ(flow.WhichLevelNext, 1);
}

/// Knows which effect each channel holds, until the channel is stopped.
class EffectsHeld : public Mixer {
public:
    EffectsHeld(std::unique_ptr<Mixer> inner, std::vector<std::string>& held)
        : inner_(std::move(inner)), held_(held) {
        // The list is static and outlives each mixer, so names left by an earlier test are cleared
        // here.
        held_.assign(kChannels, "");
    }

    bool playMusic(const std::filesystem::path& file) override { return inner_->playMusic(file); }
    bool playEffect(int channel, const std::filesystem::path& file, bool loop) override {
        // An effect that ends by itself stays listed, so a missing name means that its channel was
        // stopped or given another effect.
        held_[channel] = file.filename().string();
        return inner_->playEffect(channel, file, loop);
    }
    bool isPlaying(int channel) const override { return inner_->isPlaying(channel); }
    void stop(int channel) override {
        held_[channel].clear();
        inner_->stop(channel);
    }
    void stopMusic() override { inner_->stopMusic(); }
    void setPaused(bool paused) override { inner_->setPaused(paused); }
    void setVolumes(float music, float effects) override { inner_->setVolumes(music, effects); }

private:
    std::unique_ptr<Mixer> inner_;
    std::vector<std::string>& held_;
};

class QuitPopup : public MenusTest {
protected:
    QuitPopup()
        : MenusTest({.wrapMixer = [](std::unique_ptr<Mixer> inner) {
              return std::make_unique<EffectsHeld>(std::move(inner), effects_);
          }}) {
        session.goToLevel(kSlide);
        session.wait(2);
        tap("SettingItem1");
        pressHome();
    }

    void pressHome() {
        session.wait(1);
        tap("SettingItem2");
        session.wait(0.5);
    }

    static bool isPaused() {
        // Any one of the three counts as paused, so expecting false requires all of them to be
        // clear.
        return director().isPaused() || audio().isPaused() || flow.open_check != 0;
    }

    static bool holds(std::string_view effect) { return std::ranges::count(effects_, effect) > 0; }

private:
    // The mixer is made while the session starts, before this fixture's members.
    static inline std::vector<std::string> effects_;
};

TEST_F(QuitPopup, HoldsTheLevelUntilNoAndCanBeOpenedAgain) {
    const int taps = session.count("sound", "Tap Button.mp3");
    // The brush's head shows above the Yes button.
    session.tap(player.find("V1_Slide_SpiderTool").value().box.at({0.1f, 0.9f}));
    tap("Moregames");
    EXPECT_TRUE(isPaused());
    // An unchanged count shows that neither tap under the popup made the button sound.
    EXPECT_EQ(session.count("sound", "Tap Button.mp3"), taps);

    tap("No_Button");
    EXPECT_FALSE(isPaused());
    EXPECT_TRUE(player.pickUp(player.find("V1_Slide_SpiderTool").value()));
    player.letGo();
    pressHome();
    // Exactly one button: reopening must not stack a second popup on the first.
    EXPECT_EQ(player.look("Yes_Button").size(), 1u);
}

TEST_F(QuitPopup, YesLeavesForTheMapOnThePress) {
    // A press without release, so the scene checked next must have changed on the press itself.
    session.press(player.find("Yes_Button").value().center());
    EXPECT_EQ(player.sceneName(), "LevelScreen");
    EXPECT_FALSE(isPaused());
    // Proves that the sound was played; otherwise the next check would also pass if it had never
    // started.
    EXPECT_EQ(session.count("sound", "toolPickUp.mp3"), 1);
    EXPECT_FALSE(holds("toolPickUp.mp3")) << "the press sound stops with the level's effects";
    session.release();
    session.wait(1);
    EXPECT_EQ(player.sceneName(), "LevelScreen");
}

TEST_F(QuitPopup, LeavesNothingPausedWhenItsSceneGoes) {
    // The popup is still open here, with neither button pressed.
    open(SceneId::Loading);
    EXPECT_FALSE(isPaused());
}

}  // namespace
}  // namespace quorvamel::playtest
