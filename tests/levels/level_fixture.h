#pragma once

#include <gtest/gtest.h>

#include "playtest/walkthrough.h"

namespace quorvamel::playtest {

/// The first sprite of a scene that is not hidden and has this picture, seen or covered.
inline const Sprite* spriteOf(Scene& scene, const std::string& picture) {
    for (const Node* node : scene.inDrawingOrder()) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (sprite && sprite->isShown() && sprite->picture() == picture + ".png") return sprite;
    }
    return nullptr;
}

/// The first sprite of a scene that is not hidden and has a picture that matches.
inline const Sprite* spriteMatching(Scene& scene, const std::string& pattern) {
    for (const Node* node : scene.inDrawingOrder()) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (sprite && sprite->isShown() && matches(sprite->picture(), pattern + "\\.png"))
            return sprite;
    }
    return nullptr;
}

/// How many sprites of a scene are not hidden and have a picture that matches, seen or covered.
inline long countShown(Scene& scene, const std::string& pattern) {
    return std::ranges::count_if(scene.inDrawingOrder(), [&](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        return sprite && sprite->isShown() && matches(sprite->picture(), pattern + "\\.png");
    });
}

/// A running game and a player. At its window size a design point is a screen point.
class LevelTest : public testing::Test {
protected:
    void playUntil(int level, const std::string& step) {
        session.goToLevel(level);
        player.playUntilStep(step);
        session.wait(1);
    }

    /// Whether a press on this point takes or taps anything.
    bool answers(Vec2 point) {
        const std::size_t before = player.now();
        player.tap(point);
        session.wait(0.7);
        return player.heard("Tap Button.mp3", before);
    }

    void drag(Vec2 from, Vec2 to) {
        player.press(from);
        player.moveTo(to);
        player.letGo();
    }

    /// Where the game placed the first sprite that is not hidden and whose picture matches: its
    /// geometry, finer than what the player sees of it.
    Rect placed(const std::string& pattern) {
        return spriteMatching(session.scene(), pattern)->worldBox();
    }
    static Rect placed(const Seen& seen) {
        return static_cast<const Sprite*>(seen.node)->worldBox();
    }

    /// Whether the scene shows this picture, in view or not.
    bool shows(const std::string& picture) { return spriteOf(session.scene(), picture); }

    Session session;
    Player player{session};
};

}  // namespace quorvamel::playtest
