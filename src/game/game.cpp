/*
 * Builds one game from the app's options, splitting them between engine and game data, then opens
 * the intro.
 */
#include "game/game.hpp"

namespace nubra {

namespace {
GlobalConfig global_config(const GameOptions& o) {
    GlobalConfig c;
    c.user_dir = o.user_dir;
    c.data_dir = o.res_root / "res" / "data";
    c.platform = o.platform;
    c.passphrase = o.passphrase;
    return c;
}
engine::EngineConfig engine_config(const GameOptions& o) {
    engine::EngineConfig c;
    c.res_root = o.res_root;
    c.user_dir = o.user_dir;
    return c;
}
}  // namespace

// The shell and drag handler take the engine and global, so those two must be declared, and thus
// built, before them.
Game::Game(engine::Backend& backend, const GameOptions& opts)
    : engine(backend, engine_config(opts)),
      global(global_config(opts)),
      shell(engine, global),
      drag(engine, global.config().platform) {
    global.isDebug = opts.debug;
}

void Game::start(const ScreenRegistry& register_screens) {
    register_screens(*this);
    engine.start(std::string(stem::kIntro));
}

}  // namespace nubra
