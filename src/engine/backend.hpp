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
    // Starts `path` from its beginning on `player`, cutting whatever it played.
    virtual void play_sound(Player p, const std::string& path) = 0;
    virtual void stop_sound(Player p) = 0;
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
