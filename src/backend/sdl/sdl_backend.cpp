#include "backend/sdl/sdl_backend.hpp"

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "core/console.hpp"
#include "core/random.hpp"
#include "engine/frame_clock.hpp"
#include "engine/png.hpp"
#include "engine/script.hpp"

namespace nubra::sdl {

namespace {

using engine::Action;
using engine::InputEvent;
using engine::Player;

constexpr int kFrameMs = 33;  // a pet device needs no more than ~30 frames a second

// The user's session bus where the bus library looks when no address is given.
bool session_bus_socket() {
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return run && *run && std::filesystem::exists(std::filesystem::path(run) / "bus", ec);
}

// The device's two sound players, mixed in the audio callback: the beeper plays a
// sound once, the music box loops its own, and a new sound cuts the one before.
// Sounds are mono 16-bit at the rate the game's sounds are made at; SDL turns the
// mix into whatever the sound card takes. An open device wakes its audio thread
// every buffer even when silent (a paused one too: it plays silence), so the device
// is closed, with the audio system, once the last sound has played out, and opened
// again by the next sound.
class Mixer {
public:
    static constexpr int kRate = 22050;
    // Silence before the device closes: the last buffers played out, and a beep
    // that follows at once (a cursor run through a menu) finds the device open.
    static constexpr double kRestSeconds = 0.5;

    ~Mixer() { close(); }

    // Starts `path` on player `p` (0 beeper, 1 music box), looping or once.
    void play(int p, const std::string& path, bool loop) {
        std::shared_ptr<const Clip> clip = load(path);
        if (!clip || !ready()) return;
        SDL_LockAudioDevice(dev_);
        players_[p] = {clip, 0, loop, players_[p].volume};
        SDL_UnlockAudioDevice(dev_);
    }
    // Linear volume, 256 for full.
    void set_volume(int p, int volume) {
        if (dev_) SDL_LockAudioDevice(dev_);
        players_[p].volume = volume;
        if (dev_) SDL_UnlockAudioDevice(dev_);
    }
    // Seconds until a quiet device should close (Node::kNever when it is closed
    // or a sound plays); closes it when that time has come.
    double rest_in() {
        if (!dev_) return engine::Node::kNever;
        SDL_LockAudioDevice(dev_);
        bool quiet = !players_[0].clip && !players_[1].clip;
        SDL_UnlockAudioDevice(dev_);
        if (!quiet) {
            quiet_since_.reset();
            return engine::Node::kNever;
        }
        uint64_t now = SDL_GetTicks64();
        if (!quiet_since_) quiet_since_ = now;
        double left = kRestSeconds - double(now - *quiet_since_) / 1000.0;
        if (left > 0) return left;
        close();
        return engine::Node::kNever;
    }

private:
    struct Clip {
        std::vector<int16_t> samples;
    };
    struct Channel {
        std::shared_ptr<const Clip> clip;  // nothing: silent
        size_t pos = 0;
        bool loop = false;
        int volume = 256;
    };

    bool ready() {
        if (dev_) return true;
        if (failed_) return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            console().err(std::string("No sound: ") + SDL_GetError());
            failed_ = true;
            return false;
        }
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = &Mixer::fill;
        want.userdata = this;
        dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (!dev_) {
            console().err(std::string("No sound: ") + SDL_GetError());
            failed_ = true;                     // a machine without a sound card plays silently
            SDL_QuitSubSystem(SDL_INIT_AUDIO);  // and keeps no device watcher awake
            return false;
        }
        quiet_since_.reset();
        SDL_PauseAudioDevice(dev_, 0);
        return true;
    }

    // The audio system goes with the device: some drivers watch for sound cards
    // coming and going ten times a second.
    void close() {
        if (!dev_) return;
        SDL_CloseAudioDevice(dev_);  // waits for the callback to return
        dev_ = 0;
        for (Channel& c : players_) c.clip.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Loaded once each, in the mixer's own format.
    std::shared_ptr<const Clip> load(const std::string& path) {
        auto it = clips_.find(path);
        if (it != clips_.end()) return it->second;
        std::shared_ptr<const Clip> clip = read_wav(path);
        clips_[path] = clip;
        return clip;
    }

    static std::shared_ptr<const Clip> read_wav(const std::string& path) {
        SDL_AudioSpec spec{};
        Uint8* buf = nullptr;
        Uint32 len = 0;
        if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
            console().err("Missing sound " + path + ": " + SDL_GetError());
            return nullptr;
        }
        auto clip = std::make_shared<Clip>();
        if (spec.format == AUDIO_S16SYS && spec.channels == 1 && spec.freq == kRate) {
            clip->samples.resize(len / 2);
            std::memcpy(clip->samples.data(), buf, clip->samples.size() * 2);
        } else if (SDL_AudioStream* conv =
                       SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, kRate)) {
            if (SDL_AudioStreamPut(conv, buf, int(len)) == 0 && SDL_AudioStreamFlush(conv) == 0) {
                clip->samples.resize(size_t(SDL_AudioStreamAvailable(conv)) / 2);
                int got = SDL_AudioStreamGet(conv, clip->samples.data(), int(clip->samples.size() * 2));
                clip->samples.resize(got > 0 ? size_t(got) / 2 : 0);
            }
            SDL_FreeAudioStream(conv);
        }
        SDL_FreeWAV(buf);
        return clip;
    }

    // On the audio thread, under the device's lock.
    static void fill(void* self, Uint8* stream, int len) {
        auto& m = *static_cast<Mixer*>(self);
        auto* out = reinterpret_cast<int16_t*>(stream);
        const size_t n = size_t(len) / 2;
        std::vector<int32_t>& mix = m.mix_;
        mix.assign(n, 0);
        for (Channel& c : m.players_) {
            for (size_t i = 0; i < n && c.clip; ++i) {
                const std::vector<int16_t>& s = c.clip->samples;
                if (c.pos >= s.size()) {
                    if (!c.loop || s.empty()) {
                        c.clip.reset();  // the cache still holds it: nothing is freed here
                        break;
                    }
                    c.pos = 0;
                }
                mix[i] += (int32_t(s[c.pos++]) * c.volume) >> 8;
            }
        }
        for (size_t i = 0; i < n; ++i) out[i] = int16_t(std::clamp(mix[i], -32768, 32767));
    }

    SDL_AudioDeviceID dev_ = 0;
    bool failed_ = false;
    Channel players_[2];
    std::vector<int32_t> mix_;
    std::map<std::string, std::shared_ptr<const Clip>> clips_;
    std::optional<uint64_t> quiet_since_;
};

class SdlBackend : public engine::Backend {
public:
    bool open(int scale) {
        // The device is drawn in software: the window's own framebuffer is all it
        // needs, and skipping a GPU renderer saves a tenth of a second and tens of
        // megabytes at start-up.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // A pet left on the desk all day must not keep the screen awake.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // The X input method opens in the environment's locale, and a UTF-8 one
        // reads its whole compose table (half a megabyte) first: a third of the
        // start-up's work. The device's font has only plain ASCII letters, which
        // the C locale's method types just the same.
        std::optional<std::string> locale;
        if (const char* l = std::getenv("LC_ALL")) locale = l;
        setenv("LC_ALL", "C", 1);
        // With no session bus to talk to, the bus library would try to launch one
        // (a child process and its search of the PATH) before the window opens; the
        // device needs none of the bus's services, so it goes without.
        const bool no_bus = !std::getenv("DBUS_SESSION_BUS_ADDRESS") && !session_bus_socket();
        if (no_bus) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        int started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (no_bus) unsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (locale)
            setenv("LC_ALL", locale->c_str(), 1);
        else
            unsetenv("LC_ALL");
        if (started != 0) {
            console().err(std::string("Cannot start the display: ") + SDL_GetError());
            return false;
        }
        scale_ = scale;
        window_ = SDL_CreateWindow("Nubra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, engine::kDeviceW * scale,
                                   engine::kDeviceH * scale, SDL_WINDOW_SHOWN);
        if (!window_) {
            console().err(std::string("Cannot open the window: ") + SDL_GetError());
            return false;
        }
        frame_ = SDL_CreateRGBSurfaceWithFormat(0, engine::kDeviceW, engine::kDeviceH, 32, SDL_PIXELFORMAT_ABGR8888);
        if (!frame_) {
            console().err(std::string("Cannot draw in the window: ") + SDL_GetError());
            return false;
        }
        SDL_SetSurfaceBlendMode(frame_, SDL_BLENDMODE_NONE);
        return true;
    }

    ~SdlBackend() override {
        mixer_.reset();
        if (frame_) SDL_FreeSurface(frame_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // The game's own PNG reader: the same pictures, byte for byte, as the headless device.
    std::optional<engine::Image> load_image(const std::string& path, std::string* error) override {
        return engine::png_load(path, error);
    }
    std::optional<engine::Image> load_image_cell(const std::string& path, engine::Rect cell,
                                                 std::string* error) override {
        return engine::png_load_cell(path, cell, error);
    }

    // Sound comes up with the first sound played, after the first frame.
    void play_sound(Player p, const std::string& path) override { mixer_->play(int(p), path, p == Player::MusicBox); }
    void set_volume_db(Player p, double db) override {
        double lin = std::pow(10.0, db / 20.0);
        mixer_->set_volume(int(p), int(std::lround(std::clamp(lin, 0.0, 1.0) * 256)));
    }
    // See Mixer::rest_in.
    double audio_rest_in() { return mixer_->rest_in(); }

    std::pair<int, int> window_position() override {
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        return {x, y};
    }
    void set_window_position(int x, int y) override { SDL_SetWindowPosition(window_, x, y); }
    int window_scale() override { return scale_; }
    void set_window_scale(int f) override {
        scale_ = std::max(1, f);
        SDL_SetWindowSize(window_, engine::kDeviceW * scale_, engine::kDeviceH * scale_);
    }

    // Only the part of the window that changed is written and sent to the display:
    // on an idle device that is a few digits of the clock or a pose of the creature.
    void present(const engine::Image& frame) override {
        SDL_Surface* win = SDL_GetWindowSurface(window_);  // anew: the window may have been resized
        if (!win || frame.w != frame_->w || frame.h != frame_->h) return;
        const SDL_PixelFormat* f = win->format;
        int scale = win->w / frame.w;
        bool direct = f->BytesPerPixel == 4 && scale >= 1 && win->w == frame.w * scale && win->h == frame.h * scale;
        if (!direct) {
            present_converted(frame, win);
            return;
        }
        if (win != shown_on_ || shown_.w != frame.w || shown_.h != frame.h) repaint_ = true;
        SDL_Rect dirty = repaint_ ? SDL_Rect{0, 0, frame.w, frame.h} : changed(frame);
        if (dirty.w <= 0) return;  // the same pixels after all
        SDL_LockSurface(win);
        for (int y = dirty.y; y < dirty.y + dirty.h; ++y) {
            const engine::Rgba* src = &frame.px[size_t(y) * size_t(frame.w)];
            for (int r = 0; r < scale; ++r) {
                auto* out =
                    reinterpret_cast<Uint32*>(static_cast<uint8_t*>(win->pixels) + (y * scale + r) * win->pitch);
                for (int x = dirty.x; x < dirty.x + dirty.w; ++x) {
                    const engine::Rgba c = src[x];
                    Uint32 px = Uint32(c.r) << f->Rshift | Uint32(c.g) << f->Gshift | Uint32(c.b) << f->Bshift |
                                (f->Amask ? Uint32(c.a) << f->Ashift : 0);
                    for (int k = 0; k < scale; ++k) out[x * scale + k] = px;
                }
            }
        }
        SDL_UnlockSurface(win);
        SDL_Rect area{dirty.x * scale, dirty.y * scale, dirty.w * scale, dirty.h * scale};
        SDL_UpdateWindowSurfaceRects(window_, &area, 1);
        shown_ = frame;
        shown_on_ = win;
        repaint_ = false;
        ++frames_;
    }
    // The window lost its picture (uncovered): the next frame is sent whole.
    void repaint() { repaint_ = true; }
    int frames() const { return frames_; }

private:
    // The bounding box of the pixels that differ from the frame shown last.
    SDL_Rect changed(const engine::Image& frame) const {
        int top = frame.h, bottom = -1, left = frame.w, right = -1;
        for (int y = 0; y < frame.h; ++y) {
            const engine::Rgba* a = &frame.px[size_t(y) * size_t(frame.w)];
            const engine::Rgba* b = &shown_.px[size_t(y) * size_t(frame.w)];
            if (std::memcmp(a, b, size_t(frame.w) * sizeof *a) == 0) continue;
            top = std::min(top, y);
            bottom = y;
            int l = 0, r = frame.w - 1;
            while (a[l] == b[l]) ++l;
            while (a[r] == b[r]) --r;
            left = std::min(left, l);
            right = std::max(right, r);
        }
        if (bottom < 0) return {0, 0, 0, 0};
        return {left, top, right - left + 1, bottom - top + 1};
    }

    // A window of some other pixel size or layout: SDL converts and scales the whole frame.
    void present_converted(const engine::Image& frame, SDL_Surface* win) {
        SDL_LockSurface(frame_);
        for (int y = 0; y < frame.h; ++y)
            std::memcpy(static_cast<uint8_t*>(frame_->pixels) + y * frame_->pitch,
                        &frame.px[size_t(y) * size_t(frame.w)], size_t(frame.w) * 4);
        SDL_UnlockSurface(frame_);
        SDL_BlitScaled(frame_, nullptr, win, nullptr);  // whole factors, nearest neighbour
        SDL_UpdateWindowSurface(window_);
        shown_on_ = nullptr;
        ++frames_;
    }

    SDL_Window* window_ = nullptr;
    SDL_Surface* frame_ = nullptr;
    engine::Image shown_;              // what the window shows
    SDL_Surface* shown_on_ = nullptr;  // the window surface it was written to
    bool repaint_ = true;
    std::unique_ptr<Mixer> mixer_ = std::make_unique<Mixer>();
    int scale_ = 2;
    int frames_ = 0;
};

class Loop {
public:
    Loop(SdlBackend& b, Game& g) : backend_(b), game_(g), stats_(std::getenv("NUBRA_STATS") != nullptr) {}
    ~Loop() { report_screen(); }

    // Pumps events and frames for `seconds` (forever when negative). Between frames
    // the loop sleeps until the next thing due (a timer, an animation step, the
    // audio device's rest) or an input: an idle device wakes only for its timers.
    void run_for(double seconds) {
        Uint64 start = SDL_GetTicks64();
        while (!game_.engine.quitting()) {
            double left = seconds < 0 ? engine::Node::kNever : seconds - double(SDL_GetTicks64() - start) / 1000.0;
            if (left <= 0) return;
            double due = std::min({game_.engine.next_wake_in(kFrameMs / 1000.0), backend_.audio_rest_in(), left});
            int wait = engine::sleep_ms(due);
            clock_.sleeping(wait < 0 ? 0 : uint64_t(wait));
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, wait)) {
                dispatch(e);
                while (SDL_PollEvent(&e)) dispatch(e);
            }
            ++wakes_;
            ++wakes_total_;
            tick();
        }
    }

    // A stall (the machine asleep, the window held) pauses the device: see FrameClock.
    void tick() {
        game_.engine.advance(clock_.step(SDL_GetTicks64()));
        game_.engine.present();
        if (stats_ && game_.engine.current_stem() != screen_) report_screen();
    }

    void start_clock() { clock_.restart(SDL_GetTicks64()); }

    // With NUBRA_STATS set, the error stream gets what each screen cost while it was
    // shown: its wake-ups, the frames drawn and the processor time of the whole
    // process (sound included), then the memory held (the idle and memory
    // measurements in docs/PERFORMANCE.md read them).
    void report_screen() {
        if (!stats_) return;
        uint64_t now = SDL_GetTicks64();
        const double cpu = cpu_ms();
        if (!screen_.empty()) {
            double s = double(now - since_) / 1000.0;
            std::fprintf(stderr,
                         "stats: %s: %.1f s, %d wake-ups (%.2f a second), %d frames drawn, %.1f ms of processor "
                         "(%.3f %% of a core), %ld KB resident (peak %ld KB), %zu KB of pictures\n",
                         screen_.c_str(), s, wakes_, s > 0 ? wakes_ / s : 0.0, backend_.frames() - frames_at_,
                         cpu - cpu_at_, s > 0 ? (cpu - cpu_at_) / (s * 10.0) : 0.0, resident_kb(), peak_kb(),
                         game_.engine.texture_bytes() / 1024);
        }
        screen_ = game_.engine.current_stem();
        since_ = now;
        wakes_ = 0;
        frames_at_ = backend_.frames();
        cpu_at_ = cpu;
    }
    bool stats() const { return stats_; }

    // With NUBRA_STATS set, a script's wait gets a line of its own too: the cost of
    // that spell alone (the quiet after a screen's entry beep, then its steady idle).
    void begin_wait() {
        wait_since_ = SDL_GetTicks64();
        wait_wakes_ = wakes_total_;
        wait_cpu_at_ = cpu_ms();
    }
    void report_wait() {
        if (!stats_) return;
        const double s = double(SDL_GetTicks64() - wait_since_) / 1000.0, cpu = cpu_ms() - wait_cpu_at_;
        const int wakes = wakes_total_ - wait_wakes_;
        std::fprintf(
            stderr,
            "stats: wait on %s: %.1f s, %d wake-ups (%.2f a second), %.1f ms of processor (%.3f %% of a core)\n",
            game_.engine.current_stem().c_str(), s, wakes, s > 0 ? wakes / s : 0.0, cpu,
            s > 0 ? cpu / (s * 10.0) : 0.0);
    }

    // The process's resident memory now, where the system tells it (-1 elsewhere).
    static long resident_kb() {
        long pages = -1, resident = -1;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = -1;
            std::fclose(f);
        }
        return resident < 0 ? -1 : resident * (sysconf(_SC_PAGESIZE) / 1024);
    }
    // The most the process has held resident so far (the kernel's high-water mark,
    // which, unlike getrusage's, counts the pages taken since it was last updated).
    static long peak_kb() {
        long kb = -1;
        if (FILE* f = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, f))
                if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
            std::fclose(f);
        }
        return kb;
    }
    // Processor time of the whole process, every thread, user and system.
    static double cpu_ms() {
        rusage u{};
        if (getrusage(RUSAGE_SELF, &u) != 0) return 0;
        auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
        return ms(u.ru_utime) + ms(u.ru_stime);
    }

private:
    void send(Action a, bool down) { game_.engine.handle(down ? InputEvent::press(a) : InputEvent::release(a)); }

    std::optional<Action> map_key(SDL_Keycode k, bool typing) {
        switch (k) {
            case SDLK_UP: return Action::Up;
            case SDLK_DOWN: return Action::Down;
            case SDLK_LEFT: return Action::Left;
            case SDLK_RIGHT: return Action::Right;
            case SDLK_F5: return Action::KeyboardReset;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: return typing ? Action::KeyboardAccept : Action::Accept;
            case SDLK_ESCAPE: return typing ? Action::KeyboardCancel : Action::Cancel;
            case SDLK_z: return typing ? std::nullopt : std::optional(Action::Accept);
            case SDLK_x: return typing ? std::nullopt : std::optional(Action::Cancel);
            default: return std::nullopt;
        }
    }

    void dispatch(const SDL_Event& e) {
        bool typing = game_.engine.focused_text() != nullptr;
        if (typing != text_on_) {
            text_on_ = typing;
            if (typing)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
        }
        switch (e.type) {
            case SDL_QUIT: game_.engine.quit(); break;
            case SDL_WINDOWEVENT:
                // Uncovered: the window's picture may be gone, draw the device again.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    game_.engine.invalidate();
                    backend_.repaint();
                }
                break;
            case SDL_KEYDOWN: {
                if (e.key.repeat) break;
                if (typing && e.key.keysym.sym == SDLK_BACKSPACE) {
                    InputEvent ev;
                    ev.type = InputEvent::Type::Backspace;
                    game_.engine.handle(ev);
                    break;
                }
                if (auto a = map_key(e.key.keysym.sym, typing)) {
                    pressed_[e.key.keysym.scancode] = *a;
                    send(*a, true);
                }
                break;
            }
            case SDL_KEYUP: {
                auto it = pressed_.find(e.key.keysym.scancode);
                if (it != pressed_.end()) {
                    send(it->second, false);
                    pressed_.erase(it);
                }
                break;
            }
            case SDL_TEXTINPUT: {
                InputEvent ev;
                ev.type = InputEvent::Type::Text;
                ev.text = e.text.text;
                game_.engine.handle(ev);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                InputEvent ev;
                ev.type = InputEvent::Type::MouseButton;
                ev.button = e.button.button;
                ev.down = e.type == SDL_MOUSEBUTTONDOWN;
                ev.x = e.button.x;
                ev.y = e.button.y;
                ev.buttons = SDL_GetMouseState(nullptr, nullptr);
                game_.engine.handle(ev);
                break;
            }
            case SDL_MOUSEMOTION: {
                InputEvent ev;
                ev.type = InputEvent::Type::MouseMotion;
                ev.x = e.motion.x;
                ev.y = e.motion.y;
                ev.buttons = e.motion.state;
                game_.engine.handle(ev);
                break;
            }
            default: break;
        }
    }

    SdlBackend& backend_;
    Game& game_;
    engine::FrameClock clock_;
    bool stats_;
    std::string screen_;
    uint64_t since_ = 0;
    int wakes_ = 0, frames_at_ = 0;
    double cpu_at_ = 0;
    uint64_t wait_since_ = 0;
    int wakes_total_ = 0, wait_wakes_ = 0;
    double wait_cpu_at_ = 0;
    bool text_on_ = true;
    std::map<SDL_Scancode, Action> pressed_;
};

}  // namespace

int run_windowed(const WindowedOptions& opts) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point t0 = Clock::now();
    SdlBackend backend;
    if (!backend.open(2)) return 3;
    const Clock::time_point t1 = Clock::now();
    if (opts.seeded) rng().seed(opts.seed);
    Game game(backend, opts.game);
    Loop loop(backend, game);
    loop.start_clock();
    game.start(opts.screens);
    const Clock::time_point t2 = Clock::now();
    loop.tick();
    if (loop.stats()) {
        auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
        const Clock::time_point t3 = Clock::now();
        // The system clock's time too, for a measure from before the process started.
        const auto shown =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
        std::fprintf(stderr,
                     "stats: first frame %.1f ms after the window was asked for (display %.1f, game %.1f, frame "
                     "%.1f), shown at %lld us\n",
                     ms(t3 - t0), ms(t1 - t0), ms(t2 - t1), ms(t3 - t2), static_cast<long long>(shown.count()));
    }
    if (opts.exit_after_first_frame) return 0;
    if (opts.after_first_frame) opts.after_first_frame(game);
    if (opts.script) {
        std::ifstream in(*opts.script);
        if (!in) {
            console().err("Cannot read script " + opts.script->string());
            return 2;
        }
        engine::ScriptRunner runner(game.engine, opts.screenshot_dir);
        bind_game_values(runner, game);
        runner.real_wait = [&](double s) {
            loop.begin_wait();
            loop.run_for(s);
            loop.report_wait();
        };
        return runner.run(in, opts.script->filename().string());
    }
    loop.run_for(-1);
    return 0;
}

}  // namespace nubra::sdl
