#pragma once

#include "levels/common/category_panel.h"

namespace quorvamel {

/// The dog house's side panel: a button for each part of the house, and one list that is refilled
/// with the designs of the part on show. Parts and designs count from 1.
class DesignPanel {
public:
    DesignPanel(Level& level, std::function<void(int part, int design)> apply);
    DesignPanel(const DesignPanel&) = delete;
    DesignPanel& operator=(const DesignPanel&) = delete;

    /// Slides in and tours the first part's designs.
    void open();
    void stopScrolling() { list_.view.touchEnabled = false; }
    void close(Callback gone);

private:
    void press(int part);
    void SidePanelOpn();
    void choose(int design);

    Level& level_;
    std::function<void(int, int)> apply_;
    CategoryButtons buttons_;
    Sprite& sidePanel_;
    ItemList list_;
    int part_ = 1;
};

}  // namespace quorvamel
