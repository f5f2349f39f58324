// One running game: the engine, `global`, `shell` and every screen registered.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "engine/script.hpp"
#include "game/global.hpp"
#include "game/shell.hpp"

namespace nubra {

// What the app says of one game. Once running, the game keeps the platform and the
// pass phrase in `global.config()` alone.
struct GameOptions {
    std::filesystem::path res_root;  // the folder that holds res/
    std::filesystem::path user_dir;
    std::string platform = GlobalConfig().platform;
    std::string passphrase{kDefaultPassphrase};
    bool debug = false;
};

class Game;
// Registers the screens a game can show; the app passes the scenes' registry.
using ScreenRegistry = std::function<void(Game&)>;

class Game {
public:
    Game(engine::Backend& backend, const GameOptions& opts);

    engine::Engine engine;
    Global global;
    Shell shell;
    DragHandler drag;

    // Registers screen class T under `stem`; `args` go to its constructor after the
    // game (one class serving several stems tells them apart by them).
    template <class T, class... Args>
    void add(std::string_view stem, Args... args) {
        engine.register_scene(std::string(stem), [this, args...] { return std::make_unique<T>(*this, args...); });
    }
    // Registers the screens and shows the first one.
    void start(const ScreenRegistry& register_screens);
};

// Text form of a value found by a path such as "Nubra.Party.1.Core.Nickname",
// "Tavik.User.Token" or "global.Screen"; nullopt when there is none.
std::optional<std::string> read_game_value(Game& game, const std::string& path);
// Sets such a value from its text form; an error text on failure.
std::optional<std::string> write_game_value(Game& game, const std::string& path, const std::string& text);
// Lets a script's print, expect and set reach the game's values.
void bind_game_values(engine::ScriptRunner& runner, Game& game);

}  // namespace nubra
