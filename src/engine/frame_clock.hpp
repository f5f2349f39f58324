// How far one frame of a real-time loop moves the game's clock.
#pragma once

#include <algorithm>
#include <cstdint>

namespace nubra::engine {

// The most one frame may hand the clock beyond the sleep the loop asked for. The
// loop sleeps until its next timer or animation step, so a gap up to that sleep
// plus an ordinary hitch (a slow frame, a busy machine) passes untouched; a longer
// gap (the machine asleep, the window held by the system, a debugger stop) is a
// paused device, not time that passed: the game goes on where it stopped instead
// of firing every minute tick and decay step it missed at once. A quarter of a
// second is less than one game minute, so a stall fires at most the one tick that
// was due.
inline constexpr double kMaxFrameStep = 0.25;

// Turns a monotonic millisecond counter into the seconds each frame advances.
class FrameClock {
public:
    explicit FrameClock(uint64_t now_ms = 0) : last_ms_(now_ms) {}

    // The loop is about to sleep up to `ms` (until the next thing due): that much
    // of the coming gap is time that passed.
    void sleeping(uint64_t ms) { planned_ms_ = ms; }

    // The seconds for a frame shown at `now_ms`: the gap since the last frame, at
    // most the planned sleep plus kMaxFrameStep; the rest of a longer gap is dropped.
    double step(uint64_t now_ms) {
        uint64_t gap = now_ms > last_ms_ ? now_ms - last_ms_ : 0;  // a counter never runs back; if it did, no time
        last_ms_ = std::max(last_ms_, now_ms);
        double most = double(planned_ms_) / 1000.0 + kMaxFrameStep;
        planned_ms_ = 0;
        return std::min(double(gap) / 1000.0, most);
    }
    // Starts counting from `now_ms`, forgetting the time before.
    void restart(uint64_t now_ms) { last_ms_ = now_ms; }

private:
    uint64_t last_ms_;
    uint64_t planned_ms_ = 0;
};

// The whole milliseconds to sleep for `seconds` until the next thing due: rounded
// up, so that the wake finds it due rather than a hair early (which would cost a
// second wake for nothing); -1, sleep until input, when nothing is due.
inline constexpr int kSleepForever = -1;
inline int sleep_ms(double seconds) {
    if (!(seconds < 1e6)) return kSleepForever;  // about eleven days: nothing is due (or a nan)
    if (seconds <= 0) return 0;
    double ms = seconds * 1000.0;
    int whole = int(ms);
    return double(whole) < ms ? whole + 1 : whole;
}

}  // namespace nubra::engine
