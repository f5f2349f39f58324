// What the engine needs of a platform: pictures, two sound players, the window.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/image.hpp"

namespace nubra::engine {

enum class Player { Beeper = 0, MusicBox = 1 };

class Backend {
public:
    virtual ~Backend() = default;
    virtual std::optional<Image> load_image(const std::string& path, std::string* error) = 0;
    // The part `cell` of a picture alone; by default read whole and cut. A backend
    // that can read just the part spares the memory of the whole.
    virtual std::optional<Image> load_image_cell(const std::string& path, Rect cell, std::string* error) {
        auto whole = load_image(path, error);
        if (!whole) return std::nullopt;
        if (cell.x < 0 || cell.y < 0 || cell.w <= 0 || cell.h <= 0 || cell.x + cell.w > whole->w ||
            cell.y + cell.h > whole->h) {
            if (error) *error = path + ": part outside the picture";
            return std::nullopt;
        }
        Image part(cell.w, cell.h);
        for (int y = 0; y < cell.h; ++y)
            for (int x = 0; x < cell.w; ++x) part.at(x, y) = whole->at(cell.x + x, cell.y + y);
        return part;
    }
    // Starts `path` from its beginning on `player`, cutting whatever it played.
    virtual void play_sound(Player p, const std::string& path) = 0;
    // Only the level changes: a sound playing goes on.
    virtual void set_volume_db(Player p, double db) = 0;
    virtual std::pair<int, int> window_position() = 0;
    virtual void set_window_position(int x, int y) = 0;
    virtual int window_scale() = 0;
    virtual void set_window_scale(int factor) = 0;
    // Shows a finished frame of the device (220 x 240).
    virtual void present(const Image& frame) = 0;
};

}  // namespace nubra::engine
