/*
 * Ticks off the panel's categories as they are applied, marks the level finished when none is
 * left, and leaves it through the Next button.
 */
#include "levels/common/makeover.h"

#include "app/keys.h"

namespace quorvamel {

Makeover::Makeover(Level& level, int levelNumber, const CategoryPanelStyle& style,
                   std::function<void(int, int)> decorate)
    : panel(level, style, [this](int category, int item) { apply(category, item); }),
      level_(level),
      levelNumber_(levelNumber),
      decorate_(std::move(decorate)) {
    for (int category = 1; category <= style.buttons.count; ++category) untouched_.insert(category);
    level.onNext([this] { panel.closeAfterNext([this] { finish(); }); });
}

// Applying a category again erases nothing: with three categories, the choices 1, 1, 3, 2 finish
// the level at the fourth. Later choices still decorate, and markFinished() ignores the repeats.
void Makeover::apply(int category, int item) {
    level_.lockInput(1);
    decorate_(category, item);
    untouched_.erase(category);
    if (untouched_.empty()) {
        level_.markFinished(keys::levelComplete(levelNumber_));
        level_.next.opacity = kLive;
    }
    level_.praiseHalfTheTime();
}

void Makeover::finish() {
    level_.fanfare();
    level_.panel().OpenSettingPanel();
    level_.logEnd();
    level_.goToNextLevel();
}

}  // namespace quorvamel
