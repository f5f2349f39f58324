// How far one frame of a real-time loop moves the game's clock.
#pragma once

#include <algorithm>
#include <cstdint>

namespace nubra::engine {

// The most one frame may hand the clock. Frames come every 33 ms or sooner, so an
// ordinary hitch (a slow frame, a busy machine) passes untouched; a longer gap (the
// machine asleep, the window held by the system, a debugger stop) is a paused
// device, not time that passed: the game goes on where it stopped instead of firing
// every minute tick and decay step it missed at once. A quarter of a second is
// less than one game minute, so a stall fires at most the one tick that was due.
inline constexpr double kMaxFrameStep = 0.25;

// Turns a monotonic millisecond counter into the seconds each frame advances.
class FrameClock {
public:
    explicit FrameClock(uint64_t now_ms = 0) : last_ms_(now_ms) {}

    // The seconds for a frame shown at `now_ms`, at most kMaxFrameStep; the rest of
    // a longer gap is dropped.
    double step(uint64_t now_ms) {
        uint64_t gap = now_ms > last_ms_ ? now_ms - last_ms_ : 0;  // a counter never runs back; if it did, no time
        last_ms_ = std::max(last_ms_, now_ms);
        return std::min(double(gap) / 1000.0, kMaxFrameStep);
    }
    // Starts counting from `now_ms`, forgetting the time before.
    void restart(uint64_t now_ms) { last_ms_ = now_ms; }

private:
    uint64_t last_ms_;
};

}  // namespace nubra::engine
