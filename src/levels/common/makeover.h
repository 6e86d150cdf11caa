#pragma once

#include <set>

#include "levels/common/category_panel.h"

namespace quorvamel {

/// The last step of a level that counts as finished once every category of its panel has been
/// applied. Next is live from then on, and leads out of the level.
class Makeover {
public:
    /// `decorate` changes the decorated thing and stores the choice.
    Makeover(Level& level, int levelNumber, const CategoryPanelStyle& style,
             std::function<void(int category, int item)> decorate);

    CategoryPanel panel;

private:
    void apply(int category, int item);
    void finish();

    Level& level_;
    int levelNumber_;
    std::function<void(int, int)> decorate_;
    std::set<int> untouched_;  ///< the categories that have not been applied yet
};

}  // namespace quorvamel
