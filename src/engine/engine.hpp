// The small 2D engine the game runs on: scenes by stem name, one shown at a time,
// timers on a clock the caller advances, input actions, layered drawing of the
// device, two sound players, cameras and the window. Holds no SDL.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend.hpp"
#include "engine/image.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"

namespace nubra::engine {

// The device: a 220 x 240 frame with the small screen inside it.
inline constexpr int kDeviceW = 220;
inline constexpr int kDeviceH = 240;
inline constexpr Rect kScreenRect{20, 44, 180, 128};

// Drawing order, back to front. Scene content is drawn in the screen rectangle,
// with (0, 0) at its top-left corner and clipped to it; the other layers use
// device coordinates.
enum class Layer { ScreenBack, Scene, ScreenFront, Frame, Icons, Overlay, Count };

struct Camera {
    bool current = false;
    // The part of the device the camera shows, stretched over the whole window.
    double cx = kDeviceW / 2.0, cy = kDeviceH / 2.0;
    double zoom = 1.0;
};
enum class CameraId { Wide = 0, Full = 1 };

// One sound player as the game sees it.
struct SoundPlayer {
    std::string sound;  // last sound started ("" none)
    double volume_db = 0;
    int started = 0;  // how many sounds were started
};

struct EngineConfig {
    std::filesystem::path res_root;  // folder that holds res/
    std::filesystem::path user_dir;  // the player's data folder
    // Decoded pictures kept beyond this are let go, least recently drawn first,
    // when the screen changes: a long session visits hundreds of pictures (some of
    // the world maps are two megabytes each) and needs only those of its screen.
    // A megabyte keeps the device's frame, icons and fonts and the last screen's
    // smaller pictures; a picture read again costs a millisecond or two.
    size_t texture_budget = size_t{1} << 20;
    // A sheet that decodes to more than this is read, cut and let go, and only the
    // cells drawn from it are kept: a world map of twenty screens shows one.
    size_t whole_sheet_limit = size_t{512} << 10;
};

class Engine {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    Engine(Backend& backend, EngineConfig config);
    ~Engine();

    // Scenes.
    void register_scene(const std::string& stem, Factory f);
    bool has_scene(const std::string& stem) const;
    // Forgets a stem (a test's game without one of its screens); the scene shown stays.
    void unregister_scene(const std::string& stem);
    std::vector<std::string> scene_stems() const;  // every registered stem, in order
    // Deferred: takes effect when the running handler returns. An unknown stem is
    // reported on the error stream and the current scene stays.
    bool change_scene(const std::string& stem);
    void start(const std::string& first_stem);
    Scene* current() const { return current_.get(); }
    std::string current_stem() const { return current_ ? current_->stem() : std::string(); }

    // Time: runs every timer that falls due, in order, then one frame update.
    void advance(double seconds);
    double now() const { return double(now_us_) / 1e6; }
    // Seconds until the next timer is due (Node::kNever when none is).
    double next_timer_in() const;
    // Seconds a real-time loop may sleep before the next frame changes something:
    // the next timer, the next animation step, or `frame_period` while the screen
    // wants frames (Node::kNever when nothing is due; input wakes the loop anyway).
    // Frame listeners run on the frames made for these and for input.
    double next_wake_in(double frame_period) const;

    // Input.
    void handle(const InputEvent& ev);
    bool is_held(Action a) const { return held_[size_t(a)]; }
    // Listeners that see every event before the scene does (the window key, dragging).
    void add_input_listener(std::function<void(const InputEvent&)> fn) { input_listeners_.push_back(std::move(fn)); }
    void add_frame_listener(std::function<void(double)> fn) { frame_listeners_.push_back(std::move(fn)); }
    // Told the stem of every scene entered, also of one that passes straight on.
    void add_scene_listener(std::function<void(const std::string&)> fn) { scene_listeners_.push_back(std::move(fn)); }
    // The text field that receives typed text (nullptr: none).
    void focus_text(TextField* field) { focused_text_ = field; }
    TextField* focused_text() const { return focused_text_; }

    // Drawing.
    Node& layer(Layer l) { return *layers_[size_t(l)]; }
    Camera& camera(CameraId id) { return cameras_[size_t(id)]; }
    // Composes the device as the player sees it (cameras applied).
    const Image& render();
    // Renders and hands the frame to the backend when it changed.
    void present();
    // The next render draws everything again, changed or not.
    void invalidate() { last_print_.reset(); }
    // Cached; nullptr when missing. Valid until the screen changes (see
    // EngineConfig::texture_budget): keep the path, not the pointer.
    const Image* texture(const std::string& res_path);
    // Cell `frame` of the sheet cut in hframes x vframes: the picture that holds it
    // (the whole sheet, or the cell alone for a sheet past whole_sheet_limit) and
    // where it lies in it; no picture when the sheet is missing or the cell is not
    // in it. The same lifetime as texture()'s.
    struct Cell {
        const Image* image = nullptr;
        Rect rect;
    };
    Cell texture_cell(const std::string& res_path, int hframes, int vframes, int frame);
    // A picture's width and height, from its file's header unless it is held
    // already, so that a screen learns a sheet's frames without reading it whole.
    std::optional<std::pair<int, int>> picture_size(const std::string& res_path);
    size_t texture_bytes() const { return texture_bytes_; }
    std::filesystem::path resolve(const std::string& res_path) const;

    // Sound.
    void play(Player p, const std::string& res_path);
    void set_volume(Player p, double db);
    const SoundPlayer& player(Player p) const { return players_[size_t(p)]; }

    // Window.
    std::pair<int, int> window_position() { return backend_.window_position(); }
    void set_window_position(int x, int y) { backend_.set_window_position(x, y); }
    int window_scale() { return backend_.window_scale(); }
    void set_window_scale(int f) { backend_.set_window_scale(f); }

    // Platform.
    const std::filesystem::path& user_dir() const { return config_.user_dir; }
    const std::filesystem::path& res_root() const { return config_.res_root; }
    void quit() { quit_ = true; }
    bool quitting() const { return quit_; }
    Backend& backend() { return backend_; }

    // Timers (scenes use Scene::after / every).
    TimerId add_timer(Scene* owner, double seconds, bool repeat, std::function<void()> fn);
    void cancel_timer(TimerId id);
    void cancel_timers_of(Scene* owner);
    bool timer_pending(TimerId id) const;

private:
    void apply_pending_switch();
    void run_handler(const std::function<void()>& fn);

    struct Timer {
        TimerId id;
        Scene* owner;
        int64_t due_us;
        int64_t period_us;
        bool repeat;
        std::shared_ptr<std::function<void()>> fn;  // shared: it may be cancelled while it runs
    };

    Backend& backend_;
    EngineConfig config_;
    std::map<std::string, Factory> factories_;
    std::unique_ptr<Scene> current_;
    std::optional<std::string> pending_;
    int64_t now_us_ = 0;
    TimerId next_timer_id_ = 1;
    std::vector<Timer> timers_;
    std::array<bool, size_t(Action::Count)> held_{};
    std::vector<std::function<void(const InputEvent&)>> input_listeners_;
    std::vector<std::function<void(double)>> frame_listeners_;
    std::vector<std::function<void(const std::string&)>> scene_listeners_;
    TextField* focused_text_ = nullptr;
    std::array<std::unique_ptr<Node>, size_t(Layer::Count)> layers_;
    std::array<Camera, 2> cameras_;
    std::array<SoundPlayer, 2> players_;
    struct Texture {
        std::optional<Image> image;  // nothing: the file is missing (reported once)
        uint64_t used = 0;           // when it was last asked for
    };
    void trim_textures();
    std::unordered_map<std::string, Texture> textures_;           // whole pictures, and cells by "path#HxV:frame"
    std::unordered_map<std::string, std::pair<int, int>> sizes_;  // read from the files' headers
    size_t texture_bytes_ = 0;
    uint64_t texture_clock_ = 0;
    Image device_;
    Image frame_;
    bool frame_new_ = false;  // drawn since it was last presented
    std::optional<uint64_t> last_print_;
    bool quit_ = false;
    bool in_handler_ = false;
};

}  // namespace nubra::engine
