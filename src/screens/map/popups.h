#pragma once

#include "app/prelude.h"

// The map's two popups. They only look and move: what their buttons mean is the map's affair.
namespace quorvamel {

/// Asks for a rating. It drops in from above the screen.
class RatePopup : public Layer {
public:
    RatePopup();
    static RatePopup& openOn(Node& map);

    /// After a wait, lifts the dimmer, slides out and then calls back.
    void leave(double wait, Callback gone);

    Sprite& rateButton;
    Sprite& closeButton;

private:
    Sprite& dimmer_;
};

/// Asks whether to play a finished level afresh.
class ResetPopup : public Layer {
public:
    explicit ResetPopup(Node& dimmer);
    static ResetPopup& openOn(Node& map);

    /// Shrinks away and removes itself with its dimmer.
    void close();

    Sprite& closeButton;
    Sprite& resetButton;

private:
    Node& dimmer_;
};

}  // namespace quorvamel
