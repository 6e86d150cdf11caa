#pragma once

#include "app/prelude.h"

// Scenes lead to each other by name or level number, so that none has to include another.
namespace quorvamel {

enum class SceneId { FirstLoading, Title, Map, Loading, BathroomHub, KitchenHub };

/// Builds scenes on request. Each operation answers null for what the game does not have.
class SceneCatalog {
public:
    virtual ~SceneCatalog() = default;

    virtual std::unique_ptr<Scene> createScene(SceneId id) const = 0;
    virtual std::unique_ptr<Scene> createLevel(int level) const = 0;
    virtual std::unique_ptr<Layer> createQuitPopup() const = 0;
};

/// The catalog is not owned; null takes it away.
void setSceneCatalog(const SceneCatalog* catalog);

/// Replaces the running scene, and those it covers.
void goTo(SceneId id);
/// The same with the first scene of level 1 to 12; does nothing for another number.
void goToLevel(int level);
/// Logs the level's exit event and, unless it is up already, pauses the game under the quit popup.
void openQuitPopup(Node& parent);
/// True from the press on a level's home button until the quit popup is answered.
bool isAboutToQuit();

}  // namespace quorvamel
