#pragma once

#include "playtest/player.h"

namespace quorvamel::playtest {

/// What is heard whenever something has been achieved.
inline constexpr std::string_view kChime = "BoxShow.mp3";
inline constexpr std::string_view kEveryScene = "*";

inline const std::string kTapHint = R"(head_click\d)";
inline const std::string kHandHint = "Indication_Hand";
inline const std::string kArrow = "common_ArrowIndication";

/// One thing that a scene asks of the child.
struct Step {
    std::string name;
    /// Whether what is in view calls for it.
    std::function<bool(Player&)> isDue;
    /// One go at it. It may fail quietly: the player comes back for as long as the step is due.
    std::function<void(Player&)> act;

    /// The same step, due only while a picture is, or is not, in view as well.
    Step whileSeeing(const std::string& pattern) const;
    Step unlessSeeing(const std::string& pattern) const;
};

/// Defining one teaches the player a scene. Of the steps that are due, the first is taken.
struct Walkthrough {
    Walkthrough(std::string_view scene, std::vector<Step> steps);
};

const std::vector<Step>& stepsOf(const std::string& scene);

// The usual steps. `tip` leads from the finger to the held thing's working end.

/// Picks a tool up and does some work of its own with it. Due while the tool is in view.
Step holding(std::string name, std::string tool, std::function<void(Player&)> work);
/// Rubs each stain until it is gone. Due while tool and stains are in view.
Step wiping(std::string name, std::string tool, const std::string& stains, Vec2 tip = {});
/// Goes over wherever the dirt's picture shows until the chime, and stops the play if the first
/// strokes of a pass that reach it leave it under them as it was. Due while the tool is in view.
Step scrubbing(std::string name, std::string tool, std::string dirt, Vec2 tip = {});
/// Goes over wherever a surface shows until the chime: for what the tool lays on. Due while the
/// tool is in view.
Step spreading(std::string name, std::string tool, std::string surface, Vec2 tip = {});
/// The same over an area of the design space that the art shows, in rows that run to and fro:
/// for what shows only where it is laid.
Step spreadingOver(std::string name, std::string tool, const Rect& area, Vec2 tip = {});
/// Carries each thing to its target, which may appear only on picking and may name the thing's
/// number as "$1". Due while a thing is in view that no other sprite carries.
Step carrying(std::string name, std::string things, std::string target, Vec2 tip = {});
/// Watches the sliding hand and does as it does. Due while the hand is in view.
Step followingHand(std::string name);
/// Taps the thing that the tapping hand is on.
Step tappingHinted(std::string name, std::string thing);
/// Taps a thing whenever it is in view.
Step tapping(std::string name, std::string thing);
/// Chooses a thumbnail from its list. Due while the list is in view and no Next button is.
Step choosing(std::string name, std::string thumbnail);
/// Opens each of four categories and chooses this item. The pictures' names are given up to the
/// category's number. Due while the icons are in view and no Next button is.
Step choosingInEveryCategory(std::string name, const std::string& icons, std::string thumbnails,
                             int item);
Step pressingNext();

}  // namespace quorvamel::playtest
