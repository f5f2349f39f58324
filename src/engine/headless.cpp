/*
 * Serves backend calls from memory: pictures go straight to the PNG reader, while sounds, volumes
 * and window moves are appended to a log and also kept as the current state, so both the sequence
 * and the end result can be checked.
 */
#include "engine/headless.hpp"

#include <cstdio>

#include "engine/png.hpp"

namespace nubra::engine {

std::optional<Image> HeadlessBackend::load_image(const std::string& path, std::string* error) {
    return png_load(path, error);
}

std::optional<Image> HeadlessBackend::load_image_cell(const std::string& path, Rect cell, std::string* error) {
    return png_load_cell(path, cell, error);
}

void HeadlessBackend::play_sound(Player p, const std::string& path) {
    sounds.push_back({p, "play " + path});
    playing[int(p)] = path;
}

void HeadlessBackend::set_volume_db(Player p, double db) {
    char buf[48];
    // %g keeps six significant digits, so the log text can be rounded; volume_db holds the exact
    // value.
    std::snprintf(buf, sizeof buf, "volume %g", db);
    sounds.push_back({p, buf});
    volume_db[int(p)] = db;
}

void HeadlessBackend::set_window_position(int x, int y) {
    win_x = x;
    win_y = y;
    window_moves.emplace_back(x, y);
}

}  // namespace nubra::engine
