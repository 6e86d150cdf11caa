#pragma once

#include "app/game_app.h"
#include "bridge/analytics.h"
#include "bridge/host.h"
#include "game/scene_table.h"

namespace quorvamel {

/// The whole game, put together and launched. One exists at a time; whoever owns it runs its
/// frames.
class Game {
public:
    /// The host and the analytics must outlive the game.
    Game(Backends backends, EngineSettings settings, Host& host, Analytics& analytics);

    /// The app-init hook. It runs again when the host re-creates its activity.
    void initApp();

    Engine& engine() { return engine_; }
    Application& application() { return *app_; }

private:
    /// Connects the game to its surroundings for as long as any scene lives.
    struct Wiring {
        Wiring(Host& host, Analytics& analytics);
        ~Wiring();

        SceneTable scenes;
    };

    Wiring wiring_;
    Engine engine_;
    std::unique_ptr<GameApp> app_;
};

}  // namespace quorvamel
