/*
 * Ties a scene to the engine's timers and builds step chains on them. Timers are added with the
 * scene as owner, so its destructor can cancel them together. A chain runs its steps up to a wait,
 * sets a one-shot timer there and resumes behind it when that fires. The steps are shared with the
 * timer's callback, which keeps them alive after the Sequence is gone.
 */
#include "engine/scene.hpp"

#include "engine/engine.hpp"

namespace nubra::engine {

Scene::~Scene() {
    if (engine_) engine_->cancel_timers_of(this);
}

void Scene::frame(double) { frame_work_ = false; }

TimerId Scene::after(double seconds, std::function<void()> fn) {
    return engine_->add_timer(this, seconds, false, std::move(fn));
}

TimerId Scene::every(double seconds, std::function<void()> fn) {
    return engine_->add_timer(this, seconds, true, std::move(fn));
}

void Scene::cancel(TimerId id) { engine_->cancel_timer(id); }

bool Scene::timer_pending(TimerId id) const { return engine_->timer_pending(id); }

Scene::Sequence& Scene::Sequence::then(std::function<void()> fn) {
    steps_.push_back({std::move(fn), 0});
    return *this;
}

Scene::Sequence& Scene::Sequence::wait(double seconds) {
    steps_.push_back({nullptr, seconds});
    return *this;
}

TimerId Scene::Sequence::start() {
    TimerId id = scene_->next_sequence_id_++;
    scene_->sequences_[id] = 0;
    auto steps = std::make_shared<std::vector<Step>>(std::move(steps_));
    scene_->run_sequence_from(steps, 0, id);
    return id;
}

void Scene::run_sequence_from(std::shared_ptr<std::vector<Sequence::Step>> steps, size_t index, TimerId seq_id) {
    for (size_t i = index; i < steps->size(); ++i) {
        // Looked up afresh on each pass, since the step just run may have erased the entry.
        auto it = sequences_.find(seq_id);
        if (it == sequences_.end()) return;  // cancelled by a step
        const Sequence::Step& st = (*steps)[i];
        if (st.fn) {
            st.fn();
            continue;
        }
        it->second = after(st.wait, [this, steps, i, seq_id] { run_sequence_from(steps, i + 1, seq_id); });
        return;
    }
    sequences_.erase(seq_id);
}

void Scene::cancel_sequence(TimerId id) {
    auto it = sequences_.find(id);
    if (it == sequences_.end()) return;
    // Zero means that no wait is pending.
    if (it->second) cancel(it->second);
    sequences_.erase(it);
}

}  // namespace nubra::engine
