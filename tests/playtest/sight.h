#pragma once

#include <string>
#include <vector>

#include "app/prelude.h"

// What can be seen of a scene. Points and boxes are in design units of the visible area, and a
// pattern is a regular expression for a picture's whole name without its ".png".
namespace quorvamel::playtest {

struct Seen {
    const void* identity;  ///< the same for as long as it is the same sprite
    std::string picture;
    std::string on;  ///< the picture of the sprite that carries it, if any
    Rect box;
    Rect inView;  ///< what the window and scroll lists leave of the box
    int opacity;
    bool inList;  ///< an entry of a scroll list

    Vec2 center() const { return inView.center(); }
};

bool matches(const std::string& picture, const std::string& pattern);
/// The replacement with "$1" and so on filled in from the picture's match.
std::string substitute(const std::string& picture, const std::string& pattern,
                       const std::string& replacement);

/// The sprites whose own pixels show in the frame as drawn and whose pictures match, in the
/// order of the scene graph.
std::vector<Seen> look(const Scene& scene, const std::string& pattern);

/// Points where the matching pictures are on top in the frame, in rows that run to and fro: a
/// sprite's own pixels, and those of an erase mask that still show a copy of one.
std::vector<Vec2> inkedPoints(const Scene& scene, const std::string& pattern, float apart);
/// How much of the matching pictures shows at the middle of each square of the window's grid,
/// where full ink is 255, or -1 where anything else is drawn over them. The squares run in rows
/// from the bottom up.
std::vector<int> inkMap(const Scene& scene, const std::string& pattern);
/// The middle of a square of inkMap().
Vec2 inkMapPoint(std::size_t square);
/// The same, but a square counts if it shows any ink, and its point is the inked one nearest
/// to its middle.
std::vector<Vec2> inkedSquares(const Scene& scene, const std::string& pattern, float apart);

}  // namespace quorvamel::playtest
