// One test world: a quiet console and an unscripted random source, a temporary
// data folder with its tables, a fresh user folder, and the game on a headless
// backend. `TestWorld w;` is a started device on the game's own tables; fixtures
// pass options for tables of their own and build the game their way, always
// through here. Everything is put back and removed when the world goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/console.hpp"
#include "core/random.hpp"
#include "engine/headless.hpp"
#include "engine/node.hpp"
#include "game/game.hpp"
#include "game/global.hpp"
#include "records/temp_dir.hpp"
#include "scenes/registry.hpp"
#include "support/device.hpp"

namespace nubra::test {

// The game's own data tables, as the source tree holds them.
inline std::filesystem::path game_tables() { return std::filesystem::path(NUBRA_SOURCE_RES) / "data"; }

struct WorldOptions {
    // A folder of tables copied into the world's data folder; empty: none, the
    // fixture writes its own with table().
    std::filesystem::path tables = game_tables();
    // Where the tables go, under the world's `res` folder: res/data for a game
    // (the engine finds it there), anywhere for a game state alone.
    std::filesystem::path data_folder = "res/data";
    // The user folder: empty, the world's own `user` folder; a relative path, that
    // folder under `res` (for a fixture that keeps everything in one folder).
    std::filesystem::path user_dir;
    std::string platform = "Linux";
    std::optional<uint64_t> seed;  // seeds the random source; unset leaves it as it stands
    // Build the game and start it as the device does (every screen, the boot screen).
    bool start = true;
    // The screens the game learns, as the app hands them over: every screen of the game.
    ScreenRegistry screens = register_scenes;
};

// Options for a fixture with tables of its own that builds the game itself.
inline WorldOptions fixture_world() {
    WorldOptions o;
    o.tables.clear();
    o.start = false;
    return o;
}

class TestWorld {
public:
    explicit TestWorld(WorldOptions o = {}) : opts_(std::move(o)) {
        console().set_echo(false);
        console().clear();
        rng().clear_script();
        if (opts_.seed) rng().seed(*opts_.seed);
        std::filesystem::create_directories(data_dir());
        if (!opts_.tables.empty())
            std::filesystem::copy(
                opts_.tables, data_dir(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::filesystem::create_directories(user_dir());
        if (opts_.start) start();
    }
    ~TestWorld() {
        game.reset();
        state_.reset();
        rng().clear_script();
        console().set_echo(true);
    }
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // ---- Folders and tables ----
    std::filesystem::path data_dir() const { return res.path() / opts_.data_folder; }
    std::filesystem::path user_dir() const {
        if (opts_.user_dir.empty()) return user.path();
        return opts_.user_dir.is_relative() ? res.path() / opts_.user_dir : opts_.user_dir;
    }
    // Writes table `name` (data_dir()/name.csv), replacing one of that name.
    void table(std::string_view name, std::string_view csv) const {
        res.write((opts_.data_folder / (std::string(name) + ".csv")).string(), csv);
    }

    GlobalConfig config() const {
        GlobalConfig c;
        c.user_dir = user_dir();
        c.data_dir = data_dir();
        c.platform = opts_.platform;
        return c;
    }
    GameOptions options() const { return options(opts_.platform); }
    GameOptions options(const std::string& platform) const {
        GameOptions o;
        o.res_root = res.path();
        o.user_dir = user_dir();
        o.platform = platform;
        return o;
    }

    // ---- The game ----
    // A new game on the backend (the one before it, if any, is gone), no screen
    // registered yet.
    Game& make_game(const GameOptions& o) {
        game.reset();
        game = std::make_unique<Game>(backend, o);
        return *game;
    }
    Game& make_game() { return make_game(options()); }
    // Every screen of the game (the options' registry): the one place tests hand
    // the game its screens.
    void register_screens() { opts_.screens(*game); }
    // A new game with every screen registered, none shown.
    Game& build(const GameOptions& o) {
        make_game(o);
        register_screens();
        return *game;
    }
    Game& build() { return build(options()); }
    // Starts the device as it starts for a player: every screen, then the boot screen.
    Game& start() {
        if (!game) make_game();
        game->start(opts_.screens);
        return *game;
    }
    // Shows `stem` as the first screen.
    void show(const std::string& stem) { game->engine.start(stem); }

    // Registers screen class T under `stem`, in place of the game's own.
    template <class T>
    void stand_in(const std::string& stem) {
        game->add<T>(stem);
    }
    // An empty screen under `stem`, for a test that only checks the switch to it.
    void blank(const std::string& stem) {
        game->engine.register_scene(stem, [] { return std::make_unique<engine::Scene>(); });
    }

    // A game state alone, without engine or screens, made on first use from the
    // tables as they stand then.
    Global& state() {
        if (!state_) state_ = std::make_unique<Global>(config());
        return *state_;
    }
    bool has_state() const { return state_ != nullptr; }
    // A game state made afresh from the tables as they stand now.
    Global& fresh_state() {
        state_.reset();
        return state();
    }

    Global& global() { return game->global; }

    TempDir res, user;
    engine::HeadlessBackend backend;
    std::unique_ptr<Game> game;

private:
    WorldOptions opts_;
    std::unique_ptr<Global> state_;
};

// A test world a fixture plays screens in, as a player does: presses, time, and
// what the shown screen and the beeper say.
class PlayWorld : public TestWorld {
public:
    explicit PlayWorld(WorldOptions o = {}) : TestWorld(std::move(o)) {}

    Ref N() { return global().N(); }
    Ref core(int64_t slot) { return N()["Party"][Key(slot)]["Core"]; }
    // A creature of `species` in party slot `slot`, fresh from the blank record:
    // named "C<slot>", well, able to act and available; made active when told.
    Ref put_well(int64_t slot, int64_t species, bool active) {
        Ref c = N()["Party"][Key(slot)];
        c.set(Global::blank_creature());
        Ref k = c["Core"];
        k["Species"].set(Value(species));
        k["Nickname"].set(Value("C" + std::to_string(slot)));
        k["Status"].set(Value(0));
        k["isActionable"].set(Value(true));
        k["isAvailable"].set(Value(true));
        if (active) N()["Core"]["Active"].set(Value(slot));
        return c;
    }
    // Every need of the creature in `slot` at `v`.
    void fill_needs(int64_t slot, double v = 100.0) {
        for (const char* n : {"Hunger", "Energy", "Mood", "Bond", "Stress", "Spirit", "Fun", "Duty"})
            N()["Party"][Key(slot)]["Decay"][n].set(Value(v));
    }
    // A stack of `count` units of `item` with `uses` left in hand.
    static Value stack(int64_t item, int64_t count, int64_t uses, int64_t quality = 100) {
        return List{Value(item), Value(count), Value(uses), Value(quality), Value(-1)};
    }

    // Enters a screen as if coming from the screen named `from`, the beeper's
    // record emptied first.
    void enter(std::string_view stem, std::string_view from) {
        backend.sounds.clear();
        test::enter(*game, std::string(stem), std::string(from));
    }
    void press(engine::Action a) { test::press(*game, a); }
    void presses(std::initializer_list<engine::Action> as) {
        for (engine::Action a : as) press(a);
    }
    void type(const std::string& text) { test::type(*game, text); }
    void advance(double s) { test::advance(*game, s); }

    std::string stem() const { return game->engine.current_stem(); }
    std::vector<std::string> beeps() const { return beeper_files(backend); }
    void clear_beeps() { backend.sounds.clear(); }
    template <class T = engine::Node>
    T* node(const std::string& name) {
        return shown_node<T>(*game, name);
    }
    std::string label(const std::string& name) {
        auto* l = node<engine::Label>(name);
        return l ? l->text : "<none>";
    }
    int frame(const std::string& name) {
        auto* s = node<engine::Sprite>(name);
        return s ? s->frame : -1;
    }
    bool visible(const std::string& name) {
        auto* n = node(name);
        return n && n->visible;
    }
    // The screen's own picture: the first node it shows.
    engine::Sprite* picture() {
        engine::Scene* s = game->engine.current();
        if (!s || s->root().children().empty()) return nullptr;
        return dynamic_cast<engine::Sprite*>(s->root().children().front().get());
    }
};

}  // namespace nubra::test
