// nubra: the game. Without options it opens the device window; --headless plays a
// script with no window; --check-data checks the data tables.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "core/console.hpp"
#include "core/random.hpp"
#include "engine/headless.hpp"
#include "engine/platform.hpp"
#include "engine/script.hpp"
#include "game/content_check.hpp"
#include "game/game.hpp"
#include "scenes/registry.hpp"

#ifdef NUBRA_HAVE_SDL
#include "backend/sdl/sdl_backend.hpp"
#endif

namespace fs = std::filesystem;
using namespace nubra;

namespace {

void usage() {
    std::cerr << "usage: nubra [--headless] [--script FILE] [--data-dir DIR] [--seed N] [--platform NAME]\n"
                 "             [--screenshot-dir DIR] [--debug]\n"
                 "       nubra --check-data\n";
}

// A folder of the run's own, removed when the run ends: a script leaves nothing
// behind unless it was told where to write.
class RunFolder {
public:
    RunFolder() {
        std::string tmpl = (fs::temp_directory_path() / "nubra-XXXXXX").string();
        if (char* d = mkdtemp(tmpl.data())) path_ = d;
    }
    ~RunFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    // Empty when no folder could be made.
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

int main(int argc, char** argv) {
    bool headless = false, check = false, seeded = false, first_frame = false;
    std::optional<fs::path> script, data_dir;
    fs::path shots = ".";
    uint64_t seed = 0;
    GameOptions opts;
    opts.platform = engine::system_name();
    if (const char* p = std::getenv("NUBRA_PASSPHRASE"); p && *p) opts.passphrase = p;

    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        std::optional<std::string> v;
        if (a == "--headless") {
            headless = true;
        } else if (a == "--check-data") {
            check = true;
        } else if (a == "--debug") {
            opts.debug = true;
        } else if (a == "--first-frame") {
            first_frame = true;
        } else if (a == "--script" && (v = next())) {
            script = *v;
        } else if (a == "--data-dir" && (v = next())) {
            data_dir = *v;
        } else if (a == "--screenshot-dir" && (v = next())) {
            shots = *v;
        } else if (a == "--platform" && (v = next())) {
            opts.platform = *v;
        } else if (a == "--seed" && (v = next())) {
            char* end = nullptr;
            seed = std::strtoull(v->c_str(), &end, 10);
            if (!end || *end) {
                usage();
                return 2;
            }
            seeded = true;
        } else {
            usage();
            return 2;
        }
    }

    // Without --seed every run draws afresh: a new device must not get the token
    // of every other new device.
    if (!seeded) {
        std::random_device device;
        seed = uint64_t(device()) << 32 ^ device();
        seeded = true;
    }

    opts.res_root = engine::find_res_root(argv[0]);
    // The player's start checks the tables as --check-data does and says in one line
    // when they have problems; the game plays on.
    auto check_tables = [](Game& game) { report_table_problems(game.global.tables()); };

    if (check) {
        Tables tables(opts.res_root / "res" / "data");
        ContentReport report = check_content(tables);
        std::cout << summary(report) << "\n";  // every problem, then the count
        return report.problems.empty() ? 0 : 1;
    }

    if (headless) {
        // A script never touches the player's real saves unless told where to write.
        std::optional<RunFolder> run;
        if (!data_dir) {
            run.emplace();
            if (run->path().empty()) {
                console().err("Cannot make a folder for the run in " + fs::temp_directory_path().string());
                return 2;
            }
        }
        opts.user_dir = data_dir ? *data_dir : run->path();
        std::error_code ec;
        fs::create_directories(opts.user_dir, ec);
        if (seeded) rng().seed(seed);
        engine::HeadlessBackend backend;
        Game game(backend, opts);
        game.start(register_scenes);
        check_tables(game);
        if (!script) return 0;
        std::ifstream in(*script);
        if (!in) {
            console().err("Cannot read script " + script->string());
            return 2;
        }
        engine::ScriptRunner runner(game.engine, shots);
        bind_game_values(runner, game);
        return runner.run(in, script->filename().string());
    }

#ifdef NUBRA_HAVE_SDL
    sdl::WindowedOptions w;
    w.game = opts;
    w.screens = register_scenes;
    w.game.user_dir = data_dir ? *data_dir : engine::default_user_dir();
    std::error_code ec;
    fs::create_directories(w.game.user_dir, ec);
    w.script = script;
    w.screenshot_dir = shots;
    w.seed = seed;
    w.seeded = seeded;
    w.exit_after_first_frame = first_frame;
    w.after_first_frame = check_tables;
    return sdl::run_windowed(w);
#else
    std::cerr << "This build has no window; use --headless.\n";
    return 2;
#endif
}
