/*
 * Swaps scenes and raises the quit popup, building each through the catalog, which must be set
 * before any of these calls.
 */
#include "app/navigation.h"

#include "app/globals.h"
#include "bridge/analytics.h"

namespace quorvamel {
namespace {

const SceneCatalog* scenes = nullptr;

void switchTo(std::unique_ptr<Scene> scene) {
    if (scene) director().replaceAllScenes(std::move(scene));
}

}  // namespace

void setSceneCatalog(const SceneCatalog* catalog) {
    scenes = catalog;
}

void goTo(SceneId id) {
    switchTo(scenes->createScene(id));
}

void goToLevel(int level) {
    switchTo(scenes->createLevel(level));
}

void openQuitPopup(Node& parent) {
    logEvent(flow.ExitName);
    if (flow.open_check != 0) return;
    auto popup = scenes->createQuitPopup();
    // Leaving before the pauses matters: without a popup, nothing on screen could answer and
    // resume the game.
    if (!popup) return;
    audio().pause();
    director().pause();
    parent.add(std::move(popup), {.z = 100});
}

bool isAboutToQuit() {
    return !input().enabled || flow.open_check != 0;
}

}  // namespace quorvamel
