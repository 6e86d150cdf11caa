/*
 * Lays the quit question over a level and carries out the answer. Building it sets flow.open_check
 * and swaps the icon and banner ads for a rectangle one; both answers go through dismiss, which
 * clears the flag and resumes sound and director. The destructor does the same if neither answer
 * was given, and up_ keeps it from doing so twice.
 */
#include "screens/quit_popup.h"

#include "app/globals.h"
#include "app/navigation.h"
#include "bridge/promo_ads.h"

namespace quorvamel {
namespace {

constexpr int kAboveAll = 2000;
constexpr Vec2 kOutOfSight{10000, 10000};

// The popup is laid out on a 1024 x 768 grid that is stretched over the window.
Scale gridStretch() {
    // A window of 2048 x 1536 gives a stretch of 2 both ways, so the grid point (512, 125) lands
    // on (1024, 250).
    const Size window = view().windowSize();
    return {window.width / 1024, window.height / 768};
}

Vec2 onGrid(Vec2 point) {
    return Transform::stretch(gridStretch())(point);
}

Button::Handler onPress(Callback pressed) {
    return [pressed = std::move(pressed)](Button::Event event) {
        if (event == Button::Event::Pressed) pressed();
    };
}

}  // namespace

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
    flow.open_check = 1;
    PromoAds::hideIconAd();
    PromoAds::hideBannerAds();
    PromoAds::showRectangleBanner(rectangleBannerPostion::QuitPopup);
    // A button, so that no touch gets past it.
    emplace<Button>({.at = size.center(), .scale = {1.5, 1.2}, .globalZ = kAboveAll},
                    "Exit_Screen.png", "Exit_Screen.png");
    addSprite("exit_Popup.png",
              {.at = onGrid({512, 125}), .scale = gridStretch(), .globalZ = kAboveAll});
    addButton("Yes_Button.png", 250, [this](Button::Event event) {
        audio().playEffect("toolPickUp.mp3");
        if (event == Button::Event::Pressed) leaveLevel();
    });
    addButton("No_Button.png", 400, onPress([this] { stay(); }));
    addButton("Moregames.png", 550, onPress(PromoAds::showMoreApps));
    input().enabled = true;
}

Exit_PopUp_Ad_View::~Exit_PopUp_Ad_View() {
    if (up_) dismiss();
}

void Exit_PopUp_Ad_View::addButton(std::string_view picture, float gridY, Button::Handler handler) {
    const Vec2 at = onGrid({850, gridY}) + Vec2{-layout.LongdeviceScaleXDiff, 50};
    emplace<Button>({.at = at, .globalZ = kAboveAll}, picture, picture, std::move(handler));
}

void Exit_PopUp_Ad_View::leaveLevel() {
    // Effects are stopped before dismiss resumes the sound, so that none of them carries on into
    // the map.
    audio().stopAllEffects();
    dismiss();
    PromoAds::hideRectangleBanner();
    PromoAds::showInterstitialAds();
    goTo(SceneId::Map);
}

void Exit_PopUp_Ad_View::stay() {
    dismiss();
    PromoAds::showBannerAdsTop();
    PromoAds::hideRectangleBanner();
}

void Exit_PopUp_Ad_View::dismiss() {
    up_ = false;
    flow.open_check = 0;
    audio().resume();
    director().resume();
    // The widgets are moved away, not removed, because this can run inside the handler that one of
    // the buttons owns.
    for (const auto& widget : children()) widget->position = kOutOfSight;
}

}  // namespace quorvamel
