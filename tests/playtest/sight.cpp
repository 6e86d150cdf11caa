#include "playtest/sight.h"

#include <map>
#include <regex>
#include <unordered_map>

#include "playtest/ink_renderer.h"

namespace quorvamel::playtest {
namespace {

constexpr int kFaintestInk = 24;
constexpr float kLooksAcross = 6;  // a square of inkedSquares(), each way

std::string stem(const Sprite& sprite) {
    return sprite.picture().substr(0, sprite.picture().rfind('.'));
}

bool isListEntry(const Node& node) {
    return node.parent() && dynamic_cast<const ScrollView*>(node.parent()->parent());
}

/// Hears of each node that is drawn, with where it is drawn and what may show of it.
using OnDrawn = std::function<void(const Node&, const Transform& world, const Rect& clip)>;

void gather(const Node& node, const Transform& parentToWorld, Rect clip, const OnDrawn& drawn) {
    if (!node.visible) return;
    const Transform world = parentToWorld * node.toParent();
    if (dynamic_cast<const ScrollView*>(&node))
        clip = clip.overlap(world.bounds(Rect::of(node.size)));
    if (clip.empty()) return;
    drawn(node, world, clip);
    for (const auto& child : node.children()) gather(*child, world, clip, drawn);
}

void gatherDrawn(const Scene& scene, const OnDrawn& drawn) {
    gather(scene, {}, Rect::of(view().windowSize()), drawn);
}

/// A texture as it is drawn: where, how opaque, and whether its pixels name their pictures.
class Drawn {
public:
    Drawn(const Texture* texture, const Transform& unitsToWorld, const Rect& clip, int opacity,
          bool namesPictures)
        : texture_(dynamic_cast<const InkTexture*>(texture)),
          toUnits_(unitsToWorld.inverse()),
          clip_(clip),
          opacity_(opacity),
          namesPictures_(namesPictures) {}

    bool covers(Vec2 world, const std::string& pattern) const {
        const Vec2 units = toUnits_(world);
        if (!texture_ || !clip_.contains(world) || !texture_->ink.contains(units)) return false;
        const Ink ink =
            texture_->at({units.x / texture_->size.width, units.y / texture_->size.height});
        return ink.alpha * opacity_ / kOpaque >= kFaintestInk &&
               (!namesPictures_ || matches(*ink.picture, pattern));
    }

private:
    const InkTexture* texture_;
    Transform toUnits_;
    Rect clip_;
    int opacity_;
    bool namesPictures_;
};

Transform flipping(const Sprite& sprite) {
    Transform flip =
        Transform::stretch({sprite.flippedX ? -1.0 : 1.0, sprite.flippedY ? -1.0 : 1.0});
    flip.origin = {sprite.flippedX ? sprite.size.width : 0,
                   sprite.flippedY ? sprite.size.height : 0};
    return flip;
}

/// The matching sprites and every mask, since a mask shows copies of what it has taken over.
std::vector<Drawn> drawnOf(const Scene& scene, const std::string& pattern) {
    std::vector<Drawn> drawn;
    gatherDrawn(scene, [&](const Node& node, const Transform& world, const Rect& clip) {
        if (node.opacity <= 0) return;
        if (const auto* mask = dynamic_cast<const RenderTexture*>(&node)) {
            drawn.emplace_back(mask->texture(), world * Transform::shift(mask->area().origin()),
                               clip, node.opacity, true);
        }
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && matches(stem(*sprite), pattern))
            drawn.emplace_back(assets().picture(sprite->picture())->texture(),
                               world * flipping(*sprite), clip, node.opacity, false);
    });
    return drawn;
}

/// The squares of a grid over the window, in rows that run to and fro, each asked for a point.
std::vector<Vec2> overWindow(float apart, const std::function<std::optional<Vec2>(Rect)>& pointIn) {
    const Size window = view().windowSize();
    const int columns = static_cast<int>(window.width / apart);
    std::vector<Vec2> points;
    for (int row = static_cast<int>(window.height / apart) - 1; row >= 0; --row) {
        for (int step = 0; step < columns; ++step) {
            const int column = row % 2 == 0 ? step : columns - 1 - step;
            const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(row)} * apart;
            if (const std::optional<Vec2> point = pointIn({corner.x, corner.y, apart, apart}))
                points.push_back(*point);
        }
    }
    return points;
}

bool inked(const std::vector<Drawn>& drawn, Vec2 point, const std::string& pattern) {
    return std::ranges::any_of(drawn,
                               [&](const Drawn& each) { return each.covers(point, pattern); });
}

}  // namespace

// The same few questions come up in every frame, so the answers are kept.
bool matches(const std::string& picture, const std::string& pattern) {
    struct Answers {
        std::regex expression;
        std::unordered_map<std::string, bool> byPicture;
    };
    static std::unordered_map<std::string, Answers> known;
    const auto [answers, isNewPattern] = known.try_emplace(pattern);
    if (isNewPattern) answers->second.expression = pattern;
    const auto [answer, isNew] = answers->second.byPicture.try_emplace(picture);
    if (isNew) answer->second = std::regex_match(picture, answers->second.expression);
    return answer->second;
}

std::string substitute(const std::string& picture, const std::string& pattern,
                       const std::string& replacement) {
    std::smatch match;
    return std::regex_match(picture, match, std::regex(pattern)) ? match.format(replacement)
                                                                 : replacement;
}

std::vector<Seen> look(const Scene& scene, const std::string& pattern) {
    std::vector<Seen> seen;
    gatherDrawn(scene, [&](const Node& node, const Transform& world, const Rect& clip) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const Rect box = world.bounds(Rect::of(node.size));
        if (!sprite || node.opacity <= 0 || box.overlap(clip).empty() ||
            !matches(stem(*sprite), pattern))
            return;
        const auto* carrier = dynamic_cast<const Sprite*>(node.parent());
        seen.push_back({sprite, stem(*sprite), carrier ? stem(*carrier) : "", box,
                        box.overlap(clip), node.opacity, isListEntry(node)});
    });
    return seen;
}

std::vector<Vec2> inkedPoints(const Scene& scene, const std::string& pattern, float apart) {
    const std::vector<Drawn> drawn = drawnOf(scene, pattern);
    return overWindow(apart, [&](Rect square) {
        return inked(drawn, square.center(), pattern) ? std::optional(square.center())
                                                      : std::nullopt;
    });
}

// A thin streak of dirt can run between the middles of two rows.
std::vector<Vec2> inkedSquares(const Scene& scene, const std::string& pattern, float apart) {
    const std::vector<Drawn> drawn = drawnOf(scene, pattern);
    return overWindow(apart, [&](Rect square) {
        const auto nearer = [&](Vec2 one, Vec2 other) {
            return distance(one, square.center()) < distance(other, square.center());
        };
        std::optional<Vec2> nearest;
        for (float across = 0.5f; across < kLooksAcross; ++across) {
            for (float up = 0.5f; up < kLooksAcross; ++up) {
                const Vec2 point = square.at(Vec2{across, up} / kLooksAcross);
                if (inked(drawn, point, pattern) && (!nearest || nearer(point, *nearest)))
                    nearest = point;
            }
        }
        return nearest;
    });
}

}  // namespace quorvamel::playtest
