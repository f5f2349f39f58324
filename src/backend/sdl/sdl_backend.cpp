#include "backend/sdl/sdl_backend.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>

#include "core/console.hpp"
#include "core/random.hpp"
#include "engine/frame_clock.hpp"
#include "engine/script.hpp"

namespace nubra::sdl {

namespace {

using engine::Action;
using engine::InputEvent;
using engine::Player;

constexpr int kFrameMs = 33;  // a pet device needs no more than ~30 frames a second

class SdlBackend : public engine::Backend {
public:
    bool open(int scale) {
        // The device is drawn in software: the window's own framebuffer is all it
        // needs, and skipping a GPU renderer saves a tenth of a second and tens of
        // megabytes at start-up.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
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

    // Sound comes up after the first frame is shown; a machine without an audio
    // device still plays, silently.
    void open_audio() {
        if (audio_tried_) return;
        audio_tried_ = true;
        IMG_Init(IMG_INIT_PNG);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 512) == 0) {
            Mix_AllocateChannels(2);
            audio_ = true;
            for (int p = 0; p < 2; ++p) set_volume_db(Player(p), pending_db_[p]);
        } else {
            console().err(std::string("No sound: ") + SDL_GetError());
        }
    }

    ~SdlBackend() override {
        if (audio_) {
            Mix_HaltChannel(-1);
            for (auto& [_, c] : chunks_) Mix_FreeChunk(c);
            Mix_CloseAudio();
        }
        if (frame_) SDL_FreeSurface(frame_);
        if (window_) SDL_DestroyWindow(window_);
        IMG_Quit();
        SDL_Quit();
    }

    std::optional<engine::Image> load_image(const std::string& path, std::string* error) override {
        SDL_Surface* s = IMG_Load(path.c_str());
        if (!s) {
            if (error) *error = IMG_GetError();
            return std::nullopt;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(s);
        if (!rgba) {
            if (error) *error = SDL_GetError();
            return std::nullopt;
        }
        engine::Image img(rgba->w, rgba->h);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&img.px[size_t(y) * size_t(rgba->w)], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                        size_t(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return img;
    }

    void play_sound(Player p, const std::string& path) override {
        if (!audio_) return;
        Mix_Chunk* c = chunk(path);
        if (!c) return;
        Mix_PlayChannel(int(p), c, p == Player::MusicBox ? -1 : 0);  // a new sound cuts the old one
    }

    void stop_sound(Player p) override {
        if (audio_) Mix_HaltChannel(int(p));
    }

    void set_volume_db(Player p, double db) override {
        pending_db_[int(p)] = db;
        if (!audio_) return;
        double lin = std::pow(10.0, db / 20.0);
        Mix_Volume(int(p), int(std::lround(std::clamp(lin, 0.0, 1.0) * MIX_MAX_VOLUME)));
    }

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

    void present(const engine::Image& frame) override {
        SDL_Surface* win = SDL_GetWindowSurface(window_);  // anew: the window may have been resized
        if (!win || frame.w != frame_->w || frame.h != frame_->h) return;
        SDL_LockSurface(frame_);
        for (int y = 0; y < frame.h; ++y)
            std::memcpy(static_cast<uint8_t*>(frame_->pixels) + y * frame_->pitch,
                        &frame.px[size_t(y) * size_t(frame.w)], size_t(frame.w) * 4);
        SDL_UnlockSurface(frame_);
        SDL_BlitScaled(frame_, nullptr, win, nullptr);  // whole factors, nearest neighbour
        SDL_UpdateWindowSurface(window_);
        ++frames_;
    }
    int frames() const { return frames_; }

private:
    Mix_Chunk* chunk(const std::string& path) {
        auto it = chunks_.find(path);
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!c) console().err("Missing sound " + path + ": " + Mix_GetError());
        chunks_[path] = c;
        return c;
    }

    SDL_Window* window_ = nullptr;
    SDL_Surface* frame_ = nullptr;
    bool audio_ = false;
    bool audio_tried_ = false;
    double pending_db_[2] = {0, 0};
    int scale_ = 2;
    int frames_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;
};

class Loop {
public:
    Loop(SdlBackend& b, Game& g) : backend_(b), game_(g) {}

    // Pumps events and frames for `seconds` (forever when negative).
    void run_for(double seconds) {
        Uint64 start = SDL_GetTicks64();
        while (!game_.engine.quitting()) {
            if (seconds >= 0 && double(SDL_GetTicks64() - start) / 1000.0 >= seconds) return;
            double next = std::min(game_.engine.next_timer_in() * 1000.0, double(kFrameMs));
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, std::max(1, int(next)))) {
                dispatch(e);
                while (SDL_PollEvent(&e)) dispatch(e);
            }
            tick();
        }
    }

    // A stall (the machine asleep, the window held) pauses the device: see FrameClock.
    void tick() {
        game_.engine.advance(clock_.step(SDL_GetTicks64()));
        game_.engine.present();
    }

    void start_clock() { clock_.restart(SDL_GetTicks64()); }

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
    bool text_on_ = true;
    std::map<SDL_Scancode, Action> pressed_;
};

}  // namespace

int run_windowed(const WindowedOptions& opts) {
    SdlBackend backend;
    if (!backend.open(2)) return 3;
    if (opts.seeded) rng().seed(opts.seed);
    Game game(backend, opts.game);
    Loop loop(backend, game);
    loop.start_clock();
    game.start(opts.screens);
    loop.tick();
    if (opts.exit_after_first_frame) return 0;
    backend.open_audio();
    if (opts.script) {
        std::ifstream in(*opts.script);
        if (!in) {
            console().err("Cannot read script " + opts.script->string());
            return 2;
        }
        engine::ScriptRunner runner(game.engine, opts.screenshot_dir);
        bind_game_values(runner, game);
        runner.real_wait = [&](double s) { loop.run_for(s); };
        return runner.run(in, opts.script->filename().string());
    }
    loop.run_for(-1);
    return 0;
}

}  // namespace nubra::sdl
