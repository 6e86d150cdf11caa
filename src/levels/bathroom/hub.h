#pragma once

#include "levels/common/level.h"

namespace quorvamel {

/// Level 7, the bathroom: a hub from which the toilet, the bath tub and the laundry are cleaned in
/// any order. Each return from a room builds it anew.
class V7_SelectionScreen : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    V7_SelectionScreen();

private:
    struct Place;

    void addHomeButton();
    void addPlace(const Place& place);
    /// A press on the button locks input and calls `atOnce`; `then` follows its swell.
    void onButton(Sprite& button, Callback atOnce, Callback then);
};

}  // namespace quorvamel
