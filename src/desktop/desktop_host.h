#pragma once

#include <functional>

#include "bridge/host.h"

namespace quorvamel {

/// What the desktop host tells the game. Tests change it to play a phone.
struct HostAnswers {
    bool interstitialLoaded = true;  ///< without one, the first loading screen takes a minute
    bool iconAdLoaded = false;
    bool rewardLoaded = true;  ///< told once, at launch
    bool grantsReward = true;
    bool network = true;
    std::string bannerHeight = "0";
};

/// Stands in for the host activity and the ad SDKs: it shows no ads and sends nothing anywhere.
class DesktopHost : public Host {
public:
    /// `confirmQuit` asks the user whether to quit.
    explicit DesktopHost(std::function<bool()> confirmQuit)
        : confirmQuit_(std::move(confirmQuit)) {}

    /// Tells a game that has just launched what an ad SDK would.
    void reportLoadedAds() const;
    HostAnswer call(const HostMethod& method, std::span<const int> arguments) override;

    HostAnswers answers;

private:
    std::function<bool()> confirmQuit_;
};

}  // namespace quorvamel
