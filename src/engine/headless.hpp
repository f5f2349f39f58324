// A backend with no window and no audio device, for tests and the scripted runner:
// it records the sounds started, the volumes set and the window moves, keeps the
// last frame shown, and reads pictures with the engine's PNG reader.
#pragma once

#include <string>
#include <vector>

#include "engine/backend.hpp"

namespace nubra::engine {

class HeadlessBackend : public Backend {
public:
    struct SoundEvent {
        Player player;
        std::string what;  // "play <path>", "volume <db>"
    };

    std::optional<Image> load_image(const std::string& path, std::string* error) override;
    std::optional<Image> load_image_cell(const std::string& path, Rect cell, std::string* error) override;
    void play_sound(Player p, const std::string& path) override;
    void set_volume_db(Player p, double db) override;
    std::pair<int, int> window_position() override { return {win_x, win_y}; }
    void set_window_position(int x, int y) override;
    int window_scale() override { return scale; }
    void set_window_scale(int factor) override { scale = factor; }
    void present(const Image& frame) override {
        last_frame = frame;
        ++frames_presented;
    }

    std::vector<SoundEvent> sounds;
    std::vector<std::pair<int, int>> window_moves;
    int win_x = 100, win_y = 100;
    int scale = 2;
    Image last_frame;
    int frames_presented = 0;
    // The sound each player would be heard playing now ("" none).
    std::string playing[2];
    double volume_db[2] = {0, 0};
};

}  // namespace nubra::engine
