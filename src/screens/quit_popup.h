#pragma once

#include "app/prelude.h"

namespace quorvamel {

/// Asks, over a paused level, whether to go back to the map. Its buttons act on the press.
class Exit_PopUp_Ad_View : public Layer {
public:
    Exit_PopUp_Ad_View();
    /// If its scene goes while it is up, it leaves nothing paused.
    ~Exit_PopUp_Ad_View() override;

private:
    void addButton(std::string_view picture, float gridY, Button::Handler handler);
    void leaveLevel();
    void stay();
    void dismiss();

    bool up_ = true;
};

}  // namespace quorvamel
