/*
 * Keeps one scene alive at a time and drives it: the caller feeds time to advance and events to
 * handle, then shows the outcome with present. Timers, input and frame updates run inside
 * run_handler; a change_scene made meanwhile waits in pending_ until the outermost handler has
 * returned, so a scene is not destroyed while its own code runs. Time is a microsecond counter
 * that moves in advance alone. render composes layers, scene and camera into one image, or returns
 * the last one when the fingerprint of what it would draw is unchanged. Decoded pictures are
 * cached between frames and trimmed during a scene switch.
 */
#include "engine/engine.hpp"

#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/console.hpp"
#include "engine/png.hpp"

namespace nubra::engine {

namespace {
// Bounds scenes whose enter() at once asks for another scene: 64 switches go through, a 65th in
// the same chain is dropped.
constexpr int kMaxChainedSwitches = 64;
constexpr int64_t kMinPeriodUs = 1000;  // a zero period must not fire without end

// A span of seconds in whole microseconds; `otherwise` for a span that is no
// number or lies past what the clock counts (the conversion is range-checked).
int64_t whole_microseconds(double seconds, int64_t otherwise) {
    const double us = std::round(seconds * 1e6);
    constexpr double kLimit = double(INT64_MAX / 4);
    // Written as a negated range test so that NaN, which fails both comparisons, also yields
    // `otherwise`. The limit of a quarter of the int64 range leaves room to add a span to the
    // clock.
    if (!(us > -kLimit && us < kLimit)) return otherwise;
    return static_cast<int64_t>(us);
}
}  // namespace

// Neither camera starts as current, so render shows the device unscaled until one is chosen. Full
// takes the smaller of 220/180 and 240/128, about 1.22, so that the whole small screen fits; its
// centre is (110, 108).
Engine::Engine(Backend& backend, EngineConfig config)
    : backend_(backend), config_(std::move(config)), device_(kDeviceW, kDeviceH), frame_(kDeviceW, kDeviceH) {
    for (auto& l : layers_) l = std::make_unique<Node>();
    double scx = kScreenRect.x + kScreenRect.w / 2.0, scy = kScreenRect.y + kScreenRect.h / 2.0;
    Camera& full = cameras_[size_t(CameraId::Full)];
    full.cx = scx;
    full.cy = scy;
    full.zoom = std::min(double(kDeviceW) / kScreenRect.w, double(kDeviceH) / kScreenRect.h);
    Camera& wide = cameras_[size_t(CameraId::Wide)];
    wide.cx = scx;
    wide.cy = scy + 8;
    wide.zoom = 1.1;
}

Engine::~Engine() {
    // The scene's destructor cancels its timers through us: end it first.
    current_.reset();
}

void Engine::register_scene(const std::string& stem, Factory f) { factories_[stem] = std::move(f); }

bool Engine::has_scene(const std::string& stem) const { return factories_.count(stem) != 0; }

void Engine::unregister_scene(const std::string& stem) { factories_.erase(stem); }

std::vector<std::string> Engine::scene_stems() const {
    std::vector<std::string> stems;
    for (const auto& [stem, factory] : factories_) stems.push_back(stem);
    return stems;
}

bool Engine::change_scene(const std::string& stem) {
    if (!has_scene(stem)) {
        console().err("No such scene: " + stem);
        return false;
    }
    // A second request before the switch happens replaces the first. True means the stem was
    // accepted; inside a handler the old scene is still current on return.
    pending_ = stem;
    if (!in_handler_) apply_pending_switch();
    return true;
}

void Engine::start(const std::string& first_stem) { change_scene(first_stem); }

// Loops because enter() may ask for a further scene: in_handler_ is set around it, so change_scene
// just fills pending_ and the next round picks it up.
void Engine::apply_pending_switch() {
    for (int chained = 0; pending_; ++chained) {
        if (chained >= kMaxChainedSwitches) {
            console().err("Too many scene switches in a row; staying on " + current_stem());
            pending_.reset();
            return;
        }
        std::string stem = *pending_;
        // Cleared before enter(), so whatever is found here afterwards is a new request.
        pending_.reset();
        // The old scene goes before the new one is built, so the two never share memory, and its
        // timers go first, so none is left with a dead owner.
        if (current_) {
            cancel_timers_of(current_.get());
            current_.reset();
        }
        trim_textures();  // between two screens no picture is held
#ifdef __GLIBC__
        // Returns freed heap memory to the system, which glibc may otherwise keep for the process.
        malloc_trim(0);
#endif
        // The field may have belonged to the scene just destroyed. Cleared before enter(), which
        // may set a new focus.
        focused_text_ = nullptr;
        std::unique_ptr<Scene> next = factories_.at(stem)();
        // Set after the factory has returned, so a scene can first rely on its engine and stem in
        // enter(), not in its constructor.
        next->engine_ = this;
        next->stem_ = stem;
        current_ = std::move(next);
        bool was = in_handler_;
        in_handler_ = true;
        current_->enter();
        in_handler_ = was;
        for (const auto& listener : scene_listeners_) listener(stem);
    }
}

// Restores the earlier flag instead of clearing it: a handler run inside another leaves the switch
// to the outer one.
void Engine::run_handler(const std::function<void()>& fn) {
    bool was = in_handler_;
    in_handler_ = true;
    fn();
    in_handler_ = was;
    if (!in_handler_) apply_pending_switch();
}

// A span that is NaN or out of range becomes one so long that the timer practically never fires. A
// negative one-shot is due at once; a repeating timer of 0 s gets 1000 µs.
TimerId Engine::add_timer(Scene* owner, double seconds, bool repeat, std::function<void()> fn) {
    int64_t period = whole_microseconds(seconds, INT64_MAX / 4);
    if (repeat) period = std::max(period, kMinPeriodUs);
    period = std::max<int64_t>(period, 0);
    TimerId id = next_timer_id_++;
    timers_.push_back(
        {id, owner, now_us_ + period, period, repeat, std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

void Engine::cancel_timer(TimerId id) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; }),
                  timers_.end());
}

// Compares the owner's address without following it, so it can be called while the scene is being
// destroyed.
void Engine::cancel_timers_of(Scene* owner) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [owner](const Timer& t) { return t.owner == owner; }),
                  timers_.end());
}

bool Engine::timer_pending(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

double Engine::next_timer_in() const {
    int64_t best = INT64_MAX;
    for (const Timer& t : timers_) best = std::min(best, t.due_us);
    if (best == INT64_MAX) return Node::kNever;
    return std::max(0.0, double(best - now_us_) / 1e6);
}

double Engine::next_wake_in(double frame_period) const {
    double t = next_timer_in();
    // A wake time of 0 asks for the next frame, not for a loop without sleep, so it becomes
    // frame_period. A timer already due still yields 0.
    auto frame_in = [&](double wake) { return wake <= 0 ? frame_period : wake; };  // "every frame"
    for (const auto& l : layers_) t = std::min(t, frame_in(l->wake_in_tree()));
    if (current_) {
        if (current_->wants_frame()) t = std::min(t, frame_period);
        t = std::min(t, frame_in(current_->root().wake_in_tree()));
    }
    return std::max(0.0, t);
}

// A negative, NaN or out-of-range span counts as 0; due timers and the frame update still run.
// With a timer repeating each 0.1 s from time 0, advance(0.35) fires it at 0.1, 0.2 and 0.3, and
// leaves it due at 0.4.
void Engine::advance(double seconds) {
    int64_t dt_us = seconds > 0 ? whole_microseconds(seconds, 0) : 0;
    int64_t target = now_us_ + dt_us;
    for (;;) {
        // The earliest due timer; ties go to the one made first.
        auto it = timers_.end();
        // Searched afresh each round, since a handler may add or cancel timers, or switch the
        // scene and lose all of its own.
        for (auto t = timers_.begin(); t != timers_.end(); ++t)
            if (t->due_us <= target &&
                (it == timers_.end() || t->due_us < it->due_us || (t->due_us == it->due_us && t->id < it->id)))
                it = t;
        if (it == timers_.end()) break;
        // The clock stops at the timer's due time, so its handler reads that from now() and timers
        // it adds count from there.
        now_us_ = std::max(now_us_, it->due_us);
        std::shared_ptr<std::function<void()>> fn = it->fn;
        // Rescheduled or erased before it runs: the handler may then cancel its own repeat, and
        // `it` may be invalid afterwards. Adding to the due time rather than to the clock avoids
        // drift.
        if (it->repeat)
            it->due_us += it->period_us;
        else
            timers_.erase(it);
        run_handler(*fn);
        if (quit_) return;
    }
    now_us_ = target;
    double dt = double(dt_us) / 1e6;
    // One handler spans the whole update, so a scene change asked for by a listener waits until
    // the old scene has had its frame.
    run_handler([&] {
        for (auto& f : frame_listeners_) f(dt);
        for (auto& l : layers_) l->update_tree(dt);
        if (current_) {
            current_->frame(dt);
            current_->root().update_tree(dt);
        }
    });
}

// Held state and typed text are updated before listeners and scene see the event. Held keys
// outlast a scene switch: the new scene gets no second press until the key is released.
void Engine::handle(const InputEvent& ev) {
    if (ev.type == InputEvent::Type::Pressed) {
        if (held_[size_t(ev.action)]) return;  // no key repeat: one event per press
        held_[size_t(ev.action)] = true;
    } else if (ev.type == InputEvent::Type::Released) {
        if (!held_[size_t(ev.action)]) return;
        held_[size_t(ev.action)] = false;
    } else if (ev.type == InputEvent::Type::Text) {
        if (focused_text_) focused_text_->text += ev.text;
    } else if (ev.type == InputEvent::Type::Backspace) {
        if (focused_text_ && !focused_text_->text.empty()) {
            std::string& t = focused_text_->text;
            // Continuation bytes have the top bits 10. For "aé" (61 C3 A9), n starts at 2, steps
            // back to 1 at C3, and the erase leaves "a".
            size_t n = t.size() - 1;
            while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;  // whole UTF-8 character
            t.erase(n);
        }
    }
    run_handler([&] {
        for (auto& l : input_listeners_) l(ev);
        if (current_) current_->input(ev);
    });
}

const Image& Engine::render() {
    // Nothing drawn changed since the last frame: the last frame stands.
    Fingerprint fp;
    bool known = true;
    for (const auto& l : layers_) known = known && l->fingerprint_tree(fp);
    if (current_) {
        fp.add(current_.get());
        known = known && current_->root().fingerprint_tree(fp);
    }
    for (const Camera& c : cameras_) {
        fp.add(c.current);
        fp.add(c.cx);
        fp.add(c.cy);
        fp.add(c.zoom);
    }
    fp.add(focused_text_);
    if (known && last_print_ == fp.h) return frame_;
    // When some node cannot vouch for its state the fingerprint is incomplete; storing none makes
    // the next call draw again.
    last_print_ = known ? std::optional<uint64_t>(fp.h) : std::nullopt;
    // Cleared by present alone, so a frame drawn by a direct call to render still reaches the
    // backend later.
    frame_new_ = true;

    device_.fill({0, 0, 0, 255});
    Rect whole{0, 0, kDeviceW, kDeviceH};
    auto draw_layer = [&](Layer l, int ox, int oy, Rect clip) {
        DrawContext ctx{*this, device_, clip, ox, oy};
        layers_[size_t(l)]->draw_tree(ctx);
    };
    draw_layer(Layer::ScreenBack, 0, 0, whole);
    draw_layer(Layer::Scene, kScreenRect.x, kScreenRect.y, kScreenRect);
    // The scene's own tree lies over Layer::Scene, with the same origin and clip.
    if (current_) {
        DrawContext ctx{*this, device_, kScreenRect, kScreenRect.x, kScreenRect.y};
        current_->root().draw_tree(ctx);
    }
    draw_layer(Layer::ScreenFront, 0, 0, whole);
    draw_layer(Layer::Frame, 0, 0, whole);
    draw_layer(Layer::Icons, 0, 0, whole);
    draw_layer(Layer::Overlay, 0, 0, whole);

    // If both cameras are current, Full wins as the later one. For Full the part shown is 180 wide
    // and about 196.4 high, from x = 20 and y of about 9.8.
    const Camera* cam = nullptr;
    for (const Camera& c : cameras_)
        if (c.current) cam = &c;
    if (!cam || cam->zoom <= 0) {
        frame_ = device_;
    } else {
        double w = kDeviceW / cam->zoom, h = kDeviceH / cam->zoom;
        scale_nearest(frame_, device_, cam->cx - w / 2, cam->cy - h / 2, w, h);
    }
    return frame_;
}

void Engine::present() {
    const Image& f = render();
    if (!frame_new_) return;  // an idle device costs no upload
    frame_new_ = false;
    backend_.present(f);
}

std::filesystem::path Engine::resolve(const std::string& res_path) const { return config_.res_root / res_path; }

// A failed load is cached too, without an image, so it is reported once and not tried again. The
// pointer survives further loads, because unordered_map does not move its elements.
const Image* Engine::texture(const std::string& res_path) {
    if (res_path.empty()) return nullptr;
    auto it = textures_.find(res_path);
    if (it == textures_.end()) {
        std::string err;
        auto img = backend_.load_image(resolve(res_path).string(), &err);
        if (!img) console().err("Missing picture " + res_path + (err.empty() ? "" : ": " + err));
        if (img) texture_bytes_ += img->px.size() * sizeof(Rgba);
        it = textures_.emplace(res_path, Texture{std::move(img), 0}).first;
    }
    it->second.used = ++texture_clock_;
    return it->second.image ? &*it->second.image : nullptr;
}

// Cells are numbered row by row: frame 5 of a 4 x 3 sheet of 64 x 48 is column 1, row 1, at (16,
// 16). Pixels left over by the division belong to no cell.
Engine::Cell Engine::texture_cell(const std::string& res_path, int hframes, int vframes, int frame) {
    const int64_t cells = int64_t(hframes) * int64_t(vframes);  // no overflow, whatever a screen asks
    if (hframes <= 0 || vframes <= 0 || frame < 0 || frame >= cells) return {};
    auto in_whole = [&]() -> Cell {
        const Image* img = texture(res_path);
        if (!img) return {};
        const int fw = img->w / hframes, fh = img->h / vframes;
        if (fw <= 0 || fh <= 0) return {};
        return {img, {(frame % hframes) * fw, (frame / hframes) * fh, fw, fh}};
    };
    // A whole sheet already cached is used even if it is past the limit, as cutting cells from it
    // costs no further read.
    if (cells == 1 || textures_.count(res_path)) return in_whole();
    const auto size = picture_size(res_path);
    if (!size || size_t(size->first) * size_t(size->second) * sizeof(Rgba) <= config_.whole_sheet_limit)
        return in_whole();
    const int fw = size->first / hframes, fh = size->second / vframes;
    if (fw <= 0 || fh <= 0) return {};
    // The grid is part of the key, so one sheet cut in two ways does not mix up its cells.
    std::string key =
        res_path + '#' + std::to_string(hframes) + 'x' + std::to_string(vframes) + ':' + std::to_string(frame);
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        std::string err;
        const Rect part{(frame % hframes) * fw, (frame / hframes) * fh, fw, fh};
        auto cell = backend_.load_image_cell(resolve(res_path).string(), part, &err);
        // Damaged, or not what its header said: the whole sheet's road reads it and
        // says why.
        if (!cell || cell->w != fw || cell->h != fh) return in_whole();
        texture_bytes_ += cell->px.size() * sizeof(Rgba);
        it = textures_.emplace(std::move(key), Texture{std::move(*cell), 0}).first;
    }
    it->second.used = ++texture_clock_;
    return {&*it->second.image, {0, 0, fw, fh}};
}

// Asks the cheapest source first: a cached picture, a remembered header, the file's header, then a
// full load. Sizes stay in sizes_ after trim_textures drops the picture.
std::optional<std::pair<int, int>> Engine::picture_size(const std::string& res_path) {
    if (res_path.empty()) return std::nullopt;
    if (auto it = textures_.find(res_path); it != textures_.end()) {
        if (!it->second.image) return std::nullopt;
        return std::pair{it->second.image->w, it->second.image->h};
    }
    if (auto it = sizes_.find(res_path); it != sizes_.end()) return it->second;
    if (auto size = png_size(resolve(res_path).string())) return sizes_.emplace(res_path, *size).first->second;
    // No header to read (or a backend of its own pictures): the picture itself says.
    const Image* img = texture(res_path);
    if (!img) return std::nullopt;
    return std::pair{img->w, img->h};
}

// With a budget of 1024 KiB and pictures of 700, 500 and 300 KiB, oldest first, the 700 goes and
// the remaining 800 stay. Entries of missing pictures are passed over, so they are not reported
// again.
void Engine::trim_textures() {
    if (texture_bytes_ <= config_.texture_budget) return;
    std::vector<std::pair<uint64_t, const std::string*>> held;
    for (const auto& [path, t] : textures_)
        if (t.image) held.emplace_back(t.used, &path);
    std::sort(held.begin(), held.end());
    for (const auto& [_, path] : held) {
        if (texture_bytes_ <= config_.texture_budget) break;
        auto it = textures_.find(*path);
        texture_bytes_ -= it->second.image->px.size() * sizeof(Rgba);
        textures_.erase(it);
    }
}

// The count grows even when the same path is played again, which tells a restart from a sound left
// running.
void Engine::play(Player p, const std::string& res_path) {
    SoundPlayer& sp = players_[size_t(p)];
    sp.sound = res_path;
    ++sp.started;
    backend_.play_sound(p, resolve(res_path).string());
}

void Engine::set_volume(Player p, double db) {
    players_[size_t(p)].volume_db = db;
    backend_.set_volume_db(p, db);
}

}  // namespace nubra::engine
