#pragma once

#include <deque>

#include "levels/common/item_list.h"

namespace quorvamel {

struct CategoryButtonsStyle {
    int count = 0;
    Vec2 first;  ///< the top button's left edge; the others follow 115 lower each
    // "{}" stands for the category's number.
    std::string_view icons;
    std::string_view chosenIcons;
};

/// A column of buttons, one for each category of decorations. Categories count from 1.
/// The buttons start out folded, with the first one marked.
class CategoryButtons {
public:
    /// `pressed` is offered each press on a button whose icon is live, and says if it takes it.
    CategoryButtons(Level& level, const CategoryButtonsStyle& style,
                    const std::function<bool(int category)>& pressed);

    void unfold();
    /// The icons become dormant too.
    void fold();
    void wakeIcons();
    /// Gives this category its chosen look and the others their plain one.
    void mark(int category);

    Sprite& button(int category) const {
        return *buttons_.at(static_cast<std::size_t>(category - 1));
    }
    Sprite& icon(int category) const { return *icons_.at(static_cast<std::size_t>(category - 1)); }

private:
    CategoryButtonsStyle style_;
    std::vector<Sprite*> buttons_;
    std::vector<Sprite*> icons_;
};

struct CategoryPanelStyle {
    CategoryButtonsStyle buttons;
    Vec2 rest;                    ///< of the side panel
    Vec2 waits;                   ///< from there to where it waits, and the way it leaves
    std::string_view thumbnails;  ///< "{0}" stands for the category, "{1}" for the item
    std::span<const int> itemCounts;
};

/// The panel on the left edge of the visible area.
CategoryPanelStyle leftCategoryPanel(std::string_view icons, std::string_view chosenIcons,
                                     std::string_view thumbnails, std::span<const int> itemCounts);

/// A side panel with category buttons and an item list for each; the category is the list's panel
/// number.
class CategoryPanel {
public:
    CategoryPanel(Level& level, const CategoryPanelStyle& style,
                  const std::function<void(int category, int item)>& apply);
    CategoryPanel(const CategoryPanel&) = delete;
    CategoryPanel& operator=(const CategoryPanel&) = delete;

    /// Slides in and tours the first list.
    void open(Callback live = {});
    /// The whole answer to the Next button: the lists stop, the button springs, the panel leaves.
    void closeAfterNext(Callback gone);

    Signal<> categoryPressed;
    Signal<int> categoryShown;

private:
    bool press(int category);
    void ThumbEnteryEffect();
    ItemList& currentList() { return lists_.at(static_cast<std::size_t>(category_ - 1)); }

    Level& level_;
    CategoryPanelStyle style_;
    CategoryButtons buttons_;
    Sprite& sidePanel_;
    std::deque<ItemList> lists_;
    int category_ = 1;
};

}  // namespace quorvamel
