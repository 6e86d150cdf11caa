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
    session.wait(3.65);
    EXPECT_EQ(session.count("host", kReview), 0);
    session.wait(0.1);
    EXPECT_EQ(session.count("host", kReview), 1);
    session.wait(3);
    EXPECT_EQ(session.count("host", kReview), 1);
    EXPECT_EQ(flow.WhichLevelNext, 1);
}

class QuitPopup : public MenusTest {
protected:
    QuitPopup() {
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
        return director().isPaused() || audio().isPaused() || flow.open_check != 0;
    }
};

TEST_F(QuitPopup, HoldsTheLevelUntilNoAndCanBeOpenedAgain) {
    const int taps = session.count("sound", "Tap Button.mp3");
    // The brush's head shows above the Yes button.
    session.tap(player.find("V1_Slide_SpiderTool").value().box.at({0.1f, 0.9f}));
    tap("Moregames");
    EXPECT_TRUE(isPaused());
    EXPECT_EQ(session.count("sound", "Tap Button.mp3"), taps);

    tap("No_Button");
    EXPECT_FALSE(isPaused());
    EXPECT_TRUE(player.pickUp(player.find("V1_Slide_SpiderTool").value()));
    player.letGo();
    pressHome();
    EXPECT_EQ(player.look("Yes_Button").size(), 1u);
}

TEST_F(QuitPopup, YesLeavesForTheMapOnThePress) {
    session.press(player.find("Yes_Button").value().center());
    EXPECT_EQ(player.sceneName(), "LevelScreen");
    EXPECT_FALSE(isPaused());
    session.release();
    session.wait(1);
    EXPECT_EQ(player.sceneName(), "LevelScreen");
}

TEST_F(QuitPopup, LeavesNothingPausedWhenItsSceneGoes) {
    open(SceneId::Loading);
    EXPECT_FALSE(isPaused());
}

}  // namespace
}  // namespace quorvamel::playtest
