#pragma once

#include "app/prelude.h"

namespace quorvamel {

/// The need-more-coins popup. It keeps `flow.isCoinPopupOpn` set for as long as it is up.
class CoinPopup {
public:
    explicit CoinPopup(Node& panel);
    CoinPopup(const CoinPopup&) = delete;
    CoinPopup& operator=(const CoinPopup&) = delete;
    ~CoinPopup();

    void open();
    /// Each answers whether its button takes a press at this point; `then` follows the dip.
    bool pressWatch(Vec2 point, Callback then);
    bool pressClose(Vec2 point, Callback then);
    /// Leaves after the reward's coins have flown; the buttons are dead until then.
    void closeAfterReward();

    /// Where the reward's coins set out.
    Vec2 coinSource() const;

private:
    bool takesPress(const Node& button, Vec2 point) const;
    void settleIn();
    void leaveAfter(double seconds);
    void setOpen(bool open);

    Layer& layer_;
    Sprite& dimmer_;
    Sprite& watchButton_;
    Sprite& closeButton_;
    bool open_ = false;
};

}  // namespace quorvamel
