#include "playtest/sight.h"

#include <SDL_image.h>

#include <map>
#include <regex>
#include <unordered_map>

#include "engine/sdl/handles.h"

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

void gather(const Node& node, const Transform& parentToWorld, Rect clip, const std::string& pattern,
            std::vector<Seen>& seen) {
    if (!node.visible) return;
    const Transform world = parentToWorld * node.toParent();
    const Rect box = world.bounds(Rect::of(node.size));
    if (dynamic_cast<const ScrollView*>(&node)) clip = clip.overlap(box);
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && node.opacity > 0 && !box.overlap(clip).empty() &&
        matches(stem(*sprite), pattern)) {
        const auto* carrier = dynamic_cast<const Sprite*>(node.parent());
        seen.push_back({sprite, stem(*sprite), carrier ? stem(*carrier) : "", box,
                        box.overlap(clip), node.opacity, isListEntry(node)});
    }
    if (clip.empty()) return;
    for (const auto& child : node.children()) gather(*child, world, clip, pattern, seen);
}

/// Which pixels of a sprite's picture show.
class Ink {
public:
    explicit Ink(const Sprite& sprite)
        : toLocal_(sprite.toWorld().inverse()), flipped_(sprite.flippedX) {
        const sdl::Surface file(IMG_Load(assets().path(sprite.picture()).c_str()));
        if (file) pixels_.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }

    bool covers(Vec2 world) const {
        if (!pixels_) return false;
        const Vec2 local = toLocal_(world);
        const int x =
            flipped_ ? pixels_->w - 1 - static_cast<int>(local.x) : static_cast<int>(local.x);
        const int y = pixels_->h - 1 - static_cast<int>(local.y);
        if (x < 0 || y < 0 || x >= pixels_->w || y >= pixels_->h) return false;
        return static_cast<const Uint8*>(pixels_->pixels)[y * pixels_->pitch + 4 * x + 3] >=
               kFaintestInk;
    }

private:
    Transform toLocal_;
    bool flipped_;
    sdl::Surface pixels_;
};

void gatherInk(const Node& node, const std::string& pattern, std::vector<Ink>& inks) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && node.opacity > 0 && matches(stem(*sprite), pattern)) inks.emplace_back(*sprite);
    for (const auto& child : node.children()) gatherInk(*child, pattern, inks);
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

std::vector<Ink> inksOf(const Scene& scene, const std::string& pattern) {
    std::vector<Ink> inks;
    gatherInk(scene, pattern, inks);
    return inks;
}

bool inked(const std::vector<Ink>& inks, Vec2 point) {
    return std::ranges::any_of(inks, [&](const Ink& ink) { return ink.covers(point); });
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
    gather(scene, {}, Rect::of(view().windowSize()), pattern, seen);
    return seen;
}

std::vector<Vec2> inkedPoints(const Scene& scene, const std::string& pattern, float apart) {
    const std::vector<Ink> inks = inksOf(scene, pattern);
    return overWindow(apart, [&](Rect square) {
        return inked(inks, square.center()) ? std::optional(square.center()) : std::nullopt;
    });
}

// A thin streak of dirt can run between the middles of two rows.
std::vector<Vec2> inkedSquares(const Scene& scene, const std::string& pattern, float apart) {
    const std::vector<Ink> inks = inksOf(scene, pattern);
    return overWindow(apart, [&](Rect square) {
        const auto nearer = [&](Vec2 one, Vec2 other) {
            return distance(one, square.center()) < distance(other, square.center());
        };
        std::optional<Vec2> nearest;
        for (float across = 0.5f; across < kLooksAcross; ++across) {
            for (float up = 0.5f; up < kLooksAcross; ++up) {
                const Vec2 point = square.at(Vec2{across, up} / kLooksAcross);
                if (inked(inks, point) && (!nearest || nearer(point, *nearest))) nearest = point;
            }
        }
        return nearest;
    });
}

}  // namespace quorvamel::playtest
