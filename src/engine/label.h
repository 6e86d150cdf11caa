#pragma once

#include "engine/node.h"

namespace engine {

/// One line of text in a TrueType font.
class Label : public Node {
public:
    Label(std::string text, TextStyle style);

    void setText(std::string text);
    const std::string& text() const { return text_; }

protected:
    void draw(DrawList& list, const Transform& world) override;

private:
    std::string text_;
    TextStyle style_;
    std::unique_ptr<Texture> texture_;
};

}  // namespace engine
