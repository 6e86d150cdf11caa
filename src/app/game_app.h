#pragma once

#include "app/prelude.h"

namespace quorvamel {

/// The application object: launch, background and foreground, and the sound switches.
class GameApp : public Application {
public:
    /// The volumes while the sound is switched on.
    static constexpr float kMusicVolume = 0.1f;
    static constexpr float kEffectsVolume = 0.7f;

    ~GameApp() override;

    /// The window and GL context that the game asks for.
    static WindowSettings windowSettings();

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    /// Switch music and effects on (any value but 0) or off, and store the choice.
    static void setMusicStatus(float on);
    static void setSoundStatus(float on);

    /// Keeps music playing and, once there is a top banner, squeezes the layer to make room for it.
    static void GetBannerHeight(Node& layer);
};

}  // namespace quorvamel
