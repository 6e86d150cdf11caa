#pragma once

#include "engine/node.h"

namespace engine {

/// A node as large as the visible area. It is positioned by its lower-left corner and scales
/// about its anchor.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color) { tint = color; }

protected:
    void draw(DrawList& list, const Transform& world) override;
};

/// The root of what the director runs.
class Scene : public Layer {
public:
    explicit Scene(std::string_view sceneName) : name(sceneName) {}

    const std::string name;
};

/// A scene that holds one new layer of the given class.
template <std::derived_from<Layer> Content>
std::unique_ptr<Scene> makeScene(std::string_view name) {
    auto scene = std::make_unique<Scene>(name);
    auto content = std::make_unique<Content>();
    const Placement asSetUp{.scale = content->scale, .anchor = content->anchor};
    scene->add(std::move(content), asSetUp);
    return scene;
}

}  // namespace engine
