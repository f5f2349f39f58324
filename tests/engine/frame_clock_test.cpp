#include "engine/frame_clock.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "core/console.hpp"
#include "engine/engine.hpp"
#include "engine/headless.hpp"

using namespace nubra;
using namespace nubra::engine;

namespace {

TEST(FrameClock, OrdinaryFramesPassWholeAndAStallPausesTheDevice) {
    struct Case {
        uint64_t gap_ms;
        double step;
    };
    for (Case c : {Case{0, 0.0}, Case{1, 0.001}, Case{33, 0.033}, Case{250, 0.25}, Case{251, kMaxFrameStep},
                   Case{5000, kMaxFrameStep}, Case{3'600'000, kMaxFrameStep}}) {
        FrameClock clock(1000);
        EXPECT_DOUBLE_EQ(clock.step(1000 + c.gap_ms), c.step) << c.gap_ms << " ms";
        // The next frame counts from this one: nothing of a stall is carried over.
        EXPECT_DOUBLE_EQ(clock.step(1000 + c.gap_ms + 33), 0.033) << c.gap_ms << " ms";
    }
}

// The loop sleeps until its next timer: that sleep is time that passed, whatever
// its length; only what goes past it by more than a hitch is a stall.
TEST(FrameClock, ThePlannedSleepPassesWholeAndOnlyAStallBeyondItIsCut) {
    struct Case {
        uint64_t planned_ms, gap_ms;
        double step;
    };
    for (Case c : {Case{1000, 1000, 1.0}, Case{1000, 40, 0.04}, Case{1000, 1250, 1.25}, Case{1000, 5000, 1.25},
                   Case{60'000, 60'010, 60.01}, Case{20, 3'600'000, 0.02 + kMaxFrameStep}}) {
        FrameClock clock(1000);
        clock.sleeping(c.planned_ms);
        EXPECT_DOUBLE_EQ(clock.step(1000 + c.gap_ms), c.step) << c.planned_ms << " ms planned, " << c.gap_ms;
        // The plan is for one sleep: the next frame without one is capped again.
        EXPECT_DOUBLE_EQ(clock.step(1000 + c.gap_ms + 900), kMaxFrameStep);
    }
}

TEST(FrameClock, SleepsAreWholeMillisecondsRoundedUpAndNothingDueSleepsUntilInput) {
    struct Case {
        double seconds;
        int ms;
    };
    for (Case c : {Case{0, 0}, Case{-1, 0}, Case{0.0001, 1}, Case{0.033, 33}, Case{0.0331, 34}, Case{1.5, 1500},
                   Case{0.1 + 0.2, 301}, Case{Node::kNever, kSleepForever},
                   Case{std::numeric_limits<double>::infinity(), kSleepForever},
                   Case{std::numeric_limits<double>::quiet_NaN(), kSleepForever}})
        EXPECT_EQ(sleep_ms(c.seconds), c.ms) << c.seconds;
}

TEST(FrameClock, ACounterRunningBackGivesNoTimeAndNoCatchUp) {
    FrameClock clock(5000);
    EXPECT_EQ(clock.step(4000), 0.0);
    EXPECT_DOUBLE_EQ(clock.step(5033), 0.033);
    clock.restart(100);
    EXPECT_DOUBLE_EQ(clock.step(120), 0.02);
}

TEST(FrameClock, AnHourAsleepFiresAtMostTheOneMinuteTickThatWasDue) {
    console().set_echo(false);
    HeadlessBackend backend;
    Engine engine(backend, EngineConfig{".", "."});
    int minutes = 0;
    struct Ticking : Scene {
        explicit Ticking(int& m) : m_(m) {}
        void enter() override {
            every(1.0, [this] { ++m_; });
        }
        int& m_;
    };
    engine.register_scene("a", [&] { return std::make_unique<Ticking>(minutes); });
    engine.start("a");

    uint64_t now = 0;
    FrameClock clock(now);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.advance(clock.step(now += 33));
    };
    frames(300);  // 9.9 s awake
    EXPECT_EQ(minutes, 9);
    now += 3'600'000;  // the lid is shut for an hour
    engine.advance(clock.step(now));
    EXPECT_EQ(minutes, 10) << "9.9 s + one capped step";
    frames(300);
    EXPECT_EQ(minutes, 20) << "the device goes on where it stopped";
    EXPECT_NEAR(engine.now(), 9.9 + kMaxFrameStep + 9.9, 1e-6);
    console().set_echo(true);
}

}  // namespace
