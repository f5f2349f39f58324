// A screen: one scene with its controller. Owns its node tree, its timers and its
// sequences; all of them die with it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.hpp"
#include "engine/node.hpp"

namespace nubra::engine {

class Engine;
using TimerId = uint64_t;

class Scene {
public:
    virtual ~Scene();
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Run once when the screen has been built and is shown.
    virtual void enter() {}
    // Every input event while the screen is shown.
    virtual void input(const InputEvent& /*ev*/) {}
    // Every frame, after timers, with the seconds since the last frame. The window
    // makes a frame only when something is due (a timer, an animation step, an
    // input), so a screen that overrides this is given frames at the window's full
    // rate: it may change something every frame. One that needs a frame only now
    // and then says when through wants_frame().
    virtual void frame(double dt);
    // Whether the screen needs the next frame soon, besides its timers and
    // animations: by default, while it does work of its own every frame.
    virtual bool wants_frame() const { return frame_work_; }

    Engine& engine() const { return *engine_; }
    Node& root() { return root_; }
    const Node& root() const { return root_; }
    const std::string& stem() const { return stem_; }

    // One-shot and repeating timers, periods in seconds.
    TimerId after(double seconds, std::function<void()> fn);
    TimerId every(double seconds, std::function<void()> fn);
    void cancel(TimerId id);
    bool timer_pending(TimerId id) const;

    // "Do this, wait, do that" chains. A cancelled chain runs no further step.
    class Sequence {
    public:
        Sequence& then(std::function<void()> fn);
        Sequence& wait(double seconds);
        // Starts the chain: steps up to the first wait run at once.
        TimerId start();

    private:
        friend class Scene;
        explicit Sequence(Scene* s) : scene_(s) {}
        struct Step {
            std::function<void()> fn;
            double wait = 0;
        };
        Scene* scene_;
        std::vector<Step> steps_;
    };
    Sequence sequence() { return Sequence(this); }
    void cancel_sequence(TimerId id);

private:
    friend class Engine;
    void run_sequence_from(std::shared_ptr<std::vector<Sequence::Step>> steps, size_t index, TimerId seq_id);
    Engine* engine_ = nullptr;
    std::string stem_;
    bool frame_work_ = true;  // cleared by the base frame(): the screen does nothing every frame
    Node root_;
    // Sequence id -> the timer of its pending wait (0 while none).
    std::map<TimerId, TimerId> sequences_;
    TimerId next_sequence_id_ = 1;
};

}  // namespace nubra::engine
