#pragma once

#include "app/navigation.h"

namespace quorvamel {

/// Every scene of the game, by name and by level number.
class SceneTable : public SceneCatalog {
public:
    std::unique_ptr<Scene> createScene(SceneId id) const override;
    std::unique_ptr<Scene> createLevel(int level) const override;
    std::unique_ptr<Layer> createQuitPopup() const override;
};

}  // namespace quorvamel
