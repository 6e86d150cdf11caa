#pragma once

#include <gmock/gmock.h>

#include "app/globals.h"
#include "app/keys.h"
#include "app/navigation.h"
#include "playtest/player.h"

namespace quorvamel::playtest {

/// A running game and the means to look at its menus and touch them.
class MenusTest : public testing::Test {
protected:
    explicit MenusTest(SessionOptions options = {}) : session(std::move(options)) {}

    void open(SceneId id) {
        goTo(id);
        session.frame();
    }

    void tap(const std::string& picture) { session.tap(player.find(picture).value().center()); }

    /// When the scene last came up.
    double arrivalOf(std::string_view scene) const {
        double time = -1;
        for (const TraceLine& line : session.trace()) {
            if (line.kind == "scene" && line.what == scene) time = line.time;
        }
        return time;
    }

    Session session;
    Player player{session};
};

}  // namespace quorvamel::playtest
