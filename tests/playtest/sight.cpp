#include "playtest/sight.h"

#include <map>
#include <regex>
#include <unordered_map>

#include "playtest/ink_renderer.h"

namespace quorvamel::playtest {
namespace {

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

/// The running scene's frame, drawn from what the renderer would be handed for it now.
const InkFrame& frameOf(const Scene& scene) {
    static InkFrame frame;
    DrawList list = current().drawList(const_cast<Scene&>(scene));
    frame.draw(view().windowSize(), list.sorted());
    return frame;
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

bool inked(const InkFrame& frame, Vec2 point, const std::string& pattern) {
    return std::ranges::any_of(frame.at(point).pictures(), [&](const Shown& shown) {
        return matches(shown.pictureName(), pattern);
    });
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
    const InkFrame& frame = frameOf(scene);
    std::vector<Seen> seen;
    gatherDrawn(scene, [&](const Node& node, const Transform& world, const Rect& clip) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const Rect box = world.bounds(Rect::of(node.size));
        if (!sprite || box.overlap(clip).empty() || !matches(stem(*sprite), pattern) ||
            !frame.shows(sprite))
            return;
        const auto* carrier = dynamic_cast<const Sprite*>(node.parent());
        seen.push_back({sprite, stem(*sprite), carrier ? stem(*carrier) : "", box,
                        box.overlap(clip), node.opacity, isListEntry(node)});
    });
    return seen;
}

std::vector<Vec2> inkedPoints(const Scene& scene, const std::string& pattern, float apart) {
    const InkFrame& frame = frameOf(scene);
    return overWindow(apart, [&](Rect square) {
        return inked(frame, square.center(), pattern) ? std::optional(square.center())
                                                      : std::nullopt;
    });
}

std::vector<int> inkMap(const Scene& scene, const std::string& pattern) {
    const InkFrame& frame = frameOf(scene);
    const Size window = view().windowSize();
    std::vector<int> ink;
    for (std::size_t square = 0; inkMapPoint(square).y < window.height; ++square) {
        int shown = 0;
        bool onTop = true;
        for (const Shown& picture : frame.at(inkMapPoint(square)).pictures()) {
            const bool isInk = matches(picture.pictureName(), pattern);
            if (isInk && !onTop) shown = -1;
            if (isInk && shown >= 0) shown += picture.alpha;
            onTop = onTop && isInk;
        }
        ink.push_back(shown);
    }
    return ink;
}

Vec2 inkMapPoint(std::size_t square) {
    const float side = InkFrame::kUnitsPerCell;
    const auto across = static_cast<std::size_t>(std::ceil(view().windowSize().width / side));
    return Vec2{static_cast<float>(square % across) + 0.5f,
                static_cast<float>(square / across) + 0.5f} *
           side;
}

// A thin streak of dirt can run between the middles of two rows.
std::vector<Vec2> inkedSquares(const Scene& scene, const std::string& pattern, float apart) {
    const InkFrame& frame = frameOf(scene);
    return overWindow(apart, [&](Rect square) {
        const auto nearer = [&](Vec2 one, Vec2 other) {
            return distance(one, square.center()) < distance(other, square.center());
        };
        std::optional<Vec2> nearest;
        for (float across = 0.5f; across < kLooksAcross; ++across) {
            for (float up = 0.5f; up < kLooksAcross; ++up) {
                const Vec2 point = square.at(Vec2{across, up} / kLooksAcross);
                if (inked(frame, point, pattern) && (!nearest || nearer(point, *nearest)))
                    nearest = point;
            }
        }
        return nearest;
    });
}

}  // namespace quorvamel::playtest
