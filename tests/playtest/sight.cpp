/*
 * Answers what a player could see in a drawn frame: which pictures and words show, and where a
 * picture's ink lies or is covered. look() and wordsShown() walk the quads through eachShowing(),
 * from back to front, while inkedPoints(), inkedSquares() and inkMap() sample points of the frame.
 * Picture names are compared by matches(), whose memory is the one state kept between calls. The
 * grids take their size from the global view(), not from the frame.
 */
#include "playtest/sight.h"

#include <map>
#include <regex>
#include <unordered_map>
#include <unordered_set>

#include "playtest/ink_renderer.h"

namespace quorvamel::playtest {
namespace {

constexpr float kLooksAcross = 6;  // a square of inkedSquares(), each way

/// Calls `met` with the first quad of each node whose texture passes `wanted` and that shows.
void eachShowing(const InkFrame& frame, const std::function<bool(const InkFrame::Source&)>& wanted,
                 const std::function<void(const Quad&, const InkFrame::Source&,
                                          const InkFrame::Showing&)>& met) {
    std::unordered_set<const void*> nodes;
    for (std::size_t index = 0; index < frame.quads().size(); ++index) {
        const Quad& quad = frame.quads()[index];
        const InkFrame::Source* texture = frame.sourceOf(index);
        // A node enters the set only once a quad of it has passed `wanted`, so a quad that is
        // turned down does not keep a later one of the same node from being reported.
        if (!texture || !wanted(*texture) || !nodes.insert(quad.node).second) continue;
        if (const InkFrame::Showing* shows = frame.showing(quad.node)) met(quad, *texture, *shows);
    }
}

/// The squares of a grid over the window, in rows that run to and fro, each asked for a point.
std::vector<Vec2> overWindow(float apart, const std::function<std::optional<Vec2>(Rect)>& pointIn) {
    const Size window = view().windowSize();
    // Only whole squares count: a window of 1136 by 640 with squares 10 apart has 113 columns and
    // 64 rows, and the last 6 units on the right are left out.
    const int columns = static_cast<int>(window.width / apart);
    std::vector<Vec2> points;
    // From the top row down. Odd rows run to the left, so row 63 ends at column 0, where row 62
    // begins, and following the points takes no jump back across the window.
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
    // The whole name has to match: "Dust" does not find V1_Slide_Slider_Dust, while ".*Dust" does.
    if (isNew) answer->second = std::regex_match(picture, answers->second.expression);
    return answer->second;
}

// "V1_Dust" with the pattern "V1_(.*)" and the replacement "Sv_$1" gives "Sv_Dust". Without a
// match the replacement comes back as it stands, "$1" included.
std::string substitute(const std::string& picture, const std::string& pattern,
                       const std::string& replacement) {
    std::smatch match;
    return std::regex_match(picture, match, std::regex(pattern)) ? match.format(replacement)
                                                                 : replacement;
}

// A quad that a scroll list draws is clipped to it; all others only to the frame.
std::vector<Seen> look(const InkFrame& frame, const std::string& pattern) {
    std::vector<Seen> seen;
    eachShowing(
        frame,
        [&](const InkFrame::Source& texture) {
            return !texture.pictureName().empty() && matches(texture.pictureName(), pattern);
        },
        [&](const Quad& quad, const InkFrame::Source& texture, const InkFrame::Showing& shows) {
            seen.push_back({texture.node, quad.node, texture.pictureName(), texture.carrierName(),
                            shows.box, shows.aim, shows.alpha, shows.filled,
                            quad.clip != frame.area()});
        });
    return seen;
}

std::vector<Written> wordsShown(const InkFrame& frame) {
    std::vector<Written> written;
    eachShowing(
        frame, [](const InkFrame::Source& texture) { return !texture.text().empty(); },
        [&](const Quad&, const InkFrame::Source& texture, const InkFrame::Showing& shows) {
            written.push_back({texture.text(), shows.box});
        });
    return written;
}

std::vector<Vec2> inkedPoints(const InkFrame& frame, const std::string& pattern, float apart) {
    return overWindow(apart, [&](Rect square) {
        return inked(frame, square.center(), pattern) ? std::optional(square.center())
                                                      : std::nullopt;
    });
}

// Where none of the pictures shows, what does may still be drawn over them, as a tool is.
std::vector<int> inkMap(const InkFrame& frame, const std::string& pattern) {
    // Each node's place in the drawing order; of several quads the last one counts, as it
    // overwrites the others.
    std::unordered_map<const void*, std::size_t> drawnAt;
    for (std::size_t index = 0; index < frame.quads().size(); ++index)
        drawnAt[frame.quads()[index].node] = index;
    // One past the last quad means that no ink was found: no node is drawn later, so the second
    // pass then changes nothing.
    std::size_t lowestInk = frame.quads().size();
    std::vector<const void*> onTopOfNone;
    const Size window = view().windowSize();
    std::vector<int> ink;
    for (std::size_t square = 0; inkMapPoint(square).y < window.height; ++square) {
        int shown = 0;
        bool onTop = true;
        const std::span<const Shown> pictures = frame.at(inkMapPoint(square)).pictures();
        // Read from the top down. Matching pictures add up their alpha, 100 and 80 to 180, but ink
        // that comes after any other picture turns the square to -1, and nothing is added to that.
        for (const Shown& picture : pictures) {
            const bool isInk = matches(picture.pictureName(), pattern);
            if (isInk) lowestInk = std::min(lowestInk, drawnAt[picture.node]);
            if (isInk && !onTop) shown = -1;
            if (isInk && shown >= 0) shown += picture.alpha;
            onTop = onTop && isInk;
        }
        ink.push_back(shown);
        onTopOfNone.push_back(shown == 0 && !pictures.empty() ? pictures.front().node : nullptr);
    }
    // The lowest ink is known only after all squares are read, hence a second pass. With a
    // background at quad 2, dirt at 5 and a tool at 7, a square without ink becomes -1 if the tool
    // is on top, and stays 0 if the background is.
    for (std::size_t square = 0; square < ink.size(); ++square) {
        if (onTopOfNone[square] && drawnAt[onTopOfNone[square]] > lowestInk) ink[square] = -1;
    }
    return ink;
}

bool reachesSide(const Rect& box) {
    const float cell = InkFrame::kUnitsPerCell;
    return box.x < cell || box.right() > view().windowSize().width - cell;
}

// Rounds the columns up, so a last, narrower one counts too, unlike in overWindow(). If a cell
// were 4 units wide, a window of 1136 would have 284 columns, and square 285 would have its middle
// at 6, 6.
Vec2 inkMapPoint(std::size_t square) {
    const float side = InkFrame::kUnitsPerCell;
    const auto across = static_cast<std::size_t>(std::ceil(view().windowSize().width / side));
    return Vec2{static_cast<float>(square % across) + 0.5f,
                static_cast<float>(square / across) + 0.5f} *
           side;
}

// Tries only the backmost matching picture. Words are on it if the middle of their box lies within
// its box; without such a picture or such words there is no answer.
std::optional<std::string> wordsOn(const InkFrame& frame, const std::string& pattern) {
    const std::vector<Seen> seen = look(frame, pattern);
    if (seen.empty()) return std::nullopt;
    for (const Written& words : wordsShown(frame)) {
        if (seen.front().box.contains(words.box.center())) return words.text;
    }
    return std::nullopt;
}

// A thin streak of dirt can run between the middles of two rows.
std::vector<Vec2> inkedSquares(const InkFrame& frame, const std::string& pattern, float apart) {
    return overWindow(apart, [&](Rect square) {
        const auto nearer = [&](Vec2 one, Vec2 other) {
            return distance(one, square.center()) < distance(other, square.center());
        };
        std::optional<Vec2> nearest;
        // Six by six points: in a square of 10 they lie 0.83, 2.5, 4.17, 5.83, 7.5 and 9.17 from
        // its edges. The middle is not among them, so even a fully inked square answers a point
        // about 1.2 units off it.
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
