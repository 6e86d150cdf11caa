#pragma once

#include <charconv>
#include <cstdint>

#include "app/prelude.h"

namespace quorvamel {

/// The store, the clock, the banner's timer and squeeze, muting, and the host's dialogs.
class NativeBridge {
public:
    static NativeBridge* getInstance();

    // The setters flush at once; a missing key reads as zero.
    void SetUserDefaultInt(std::string_view key, int value);
    void SetUserDefaultBool(std::string_view key, bool value);
    void SetUserDefaultFloat(std::string_view key, float value);
    int GetUserDefaultInt(std::string_view key) const { return store().getInt(key); }
    bool GetUserDefaultBool(std::string_view key) const { return store().getBool(key); }
    float GetUserDefaultFloat(std::string_view key) const { return store().getFloat(key); }

    /// The local date with the digits DDMMYYYY.
    int getDate() const;
    /// Wall time in milliseconds.
    std::int64_t getCurrentTime() const { return platform().nowMilliseconds(); }

    /// Start and end the stored timer of the banner's cool-down.
    void startSpinTimer(float hours);
    void stopSpinTimer();

    /// Squeezes the running scene for a banner, unless it is stored as squeezed that far.
    /// The source is for the log: 1 a banner was received, 2 the host reported a height.
    void GameAdsScaleSet(float scale, int source);
    /// Brings the running scene to the stored squeeze.
    void resetGameAdsScale(double seconds = 1);

    /// Mute everything, and bring back what the player has switched on.
    void SoundOff();
    void SoundOn();

    /// Has the host ask whether to quit.
    void ExitGame();
    bool isNetworkConnected() const;

private:
    NativeBridge() = default;
};

/// Calls GameApp::GetBannerHeight on the layer now and, as an action of the layer, every second.
void viewScale(Node& layer);
/// The sound of anything being picked up or tapped.
void TapSound();

/// The share of the window's height that a banner of so many pixels leaves to the game.
/// A height that no banner can have counts as no banner.
float shareBesideBanner(float bannerHeight);

/// The decimal integer at the start of a text; 0 when there is none, or it does not fit.
template <std::integral T>
T leadingNumber(std::string_view text) {
    T number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace quorvamel
