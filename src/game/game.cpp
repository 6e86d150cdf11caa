/*
 * Puts the game together in member order: globals are wired, then the engine is built, then the
 * application is created and launched; destruction runs the other way round.
 */
#include "game/game.h"

#include "app/globals.h"

namespace quorvamel {

Game::Wiring::Wiring(Host& host, Analytics& analytics) {
    resetGlobals();
    setHost(&host);
    setAnalytics(&analytics);
    setSceneCatalog(&scenes);
}

Game::Wiring::~Wiring() {
    setHost(nullptr);
    setAnalytics(nullptr);
    setSceneCatalog(nullptr);
}

Game::Game(Backends backends, EngineSettings settings, Host& host, Analytics& analytics)
    : wiring_(host, analytics), engine_(std::move(backends), std::move(settings)) {
    initApp();
    app_->onLaunch();
}

void Game::initApp() {
    logDebug("main", __func__);
    // The old application is destroyed only after its successor has been built.
    app_ = std::make_unique<GameApp>();
}

}  // namespace quorvamel
