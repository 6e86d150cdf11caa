#pragma once

#include <string>
#include <vector>

#include "app/prelude.h"

// What can be seen of a frame as the renderer was handed it. Points and boxes are in design units
// of the visible area, and a pattern is a regular expression for a picture's whole name without
// its ".png".
namespace quorvamel::playtest {

class InkFrame;

/// A picture as it shows: its box, aim and opacity are where its own pixels show plainly.
struct Seen {
    std::uint64_t identity;  ///< the same for as long as it is the same sprite, and only then
    const void* node;        ///< the node that drew it, which may be gone by the next frame
    std::string picture;
    std::string on;  ///< the picture of the sprite that carries it, if any
    Rect box;
    Vec2 aim;
    int opacity;
    float filled;  ///< the share of its box that it shows in: an upright rectangle fills it
    bool inList;   ///< drawn within a scroll list

    /// Where to touch it: on its own pixels, near the middle of them.
    Vec2 center() const { return aim; }
};

/// Words as drawn, where they show.
struct Written {
    std::string text;
    Rect box;
};

bool matches(const std::string& picture, const std::string& pattern);
/// The replacement with "$1" and so on filled in from the picture's match.
std::string substitute(const std::string& picture, const std::string& pattern,
                       const std::string& replacement);

/// The pictures that show plainly in the frame and whose names match, from back to front.
std::vector<Seen> look(const InkFrame& frame, const std::string& pattern);
/// The words that show plainly in the frame, from back to front.
std::vector<Written> wordsShown(const InkFrame& frame);
/// The words drawn on the first matching picture that shows, such as the number on a counter.
std::optional<std::string> wordsOn(const InkFrame& frame, const std::string& pattern);

/// Points where the matching pictures are on top in the frame, in rows that run to and fro: a
/// sprite's own pixels, and those of an erase mask that still show a copy of one.
std::vector<Vec2> inkedPoints(const InkFrame& frame, const std::string& pattern, float apart);
/// How much of the matching pictures shows at the middle of each square of the window's grid,
/// where full ink is 255, or -1 where anything else is drawn over them. The squares run in rows
/// from the bottom up.
std::vector<int> inkMap(const InkFrame& frame, const std::string& pattern);
/// Whether what shows of a picture reaches the left or right side of the window, which may cut it.
bool reachesSide(const Rect& box);
/// The middle of a square of inkMap().
Vec2 inkMapPoint(std::size_t square);
/// The same, but a square counts if it shows any ink, and its point is the inked one nearest
/// to its middle.
std::vector<Vec2> inkedSquares(const InkFrame& frame, const std::string& pattern, float apart);

}  // namespace quorvamel::playtest
