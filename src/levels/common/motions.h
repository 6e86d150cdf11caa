#pragma once

#include "app/prelude.h"

// The small animations that all levels share.
namespace quorvamel {

inline constexpr std::string_view kToolSound = "Tool Entry & Exit 1.mp3";
inline constexpr std::string_view kPanelEntrySound = "Panel Entry.mp3";
inline constexpr std::string_view kPanelExitSound = "Panel Exit.mp3";
inline constexpr std::string_view kNoSound;

/// The usual way between a waiting place off screen and the stage.
inline constexpr Vec2 kRightward{1000, 0};
inline constexpr Vec2 kLeftward{-1000, 0};

inline constexpr Color kGrey{150, 150, 150};

/// How something comes on stage.
struct Entry {
    double wait = 0;
    std::string_view sound = kToolSound;
    double seconds = 0.5;
    Ease ease = expoOut;
};

/// How something leaves it.
struct Exit {
    double wait = 0;
    std::string_view sound = kToolSound;
    Vec2 by = kRightward;
    Ease ease = expoIn;
};

inline constexpr Entry kPanelEntry{.sound = kPanelEntrySound, .ease = backOut};
inline constexpr Exit kPanelExitRight{.wait = 0.5, .sound = kPanelExitSound};
inline constexpr Exit kPanelExitLeft{.wait = 0.5, .sound = kPanelExitSound, .by = kLeftward};

Action slideIn(Vec2 place, const Entry& entry = {});
Action slideOut(const Exit& exit = {});
/// The same exit, lengthened to lead out of sight on any window.
Exit outOfSight(Exit exit);

/// The breathing of an item that waits to be used.
struct Pulse {
    double first = 0.9;
    double second = 1;
    double seconds = 0.5;  ///< each way
};

Action pulse(const Pulse& style = {});
/// Tall, then wide, then at its rest scale.
Action squash(double secondsPerStep = 0.15, double rest = 1);
/// How a part that has just been decorated shows off.
Action stretch();
/// A full turn in so many seconds, without end; counter-clockwise for a negative direction.
Action spin(double seconds, float direction = 1);
/// How a place that waits for its thing blinks.
Action blink(int dim, int bright);
/// Shrinks a Next button and springs it back, then goes on and hides it.
Action pressAway(Callback then);
/// Four swings of a hammer, with a call at each blow.
Action hammerBlows(float swing, Callback blow);

}  // namespace quorvamel
