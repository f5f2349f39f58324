// One frame of the device drawn by the software renderer, the game's boot to the
// title menu's first frame on the headless backend with virtual time skipped, and
// the reading of a big picture sheet.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_dirs.hpp"
#include "core/console.hpp"
#include "engine/headless.hpp"
#include "engine/platform.hpp"
#include "engine/png.hpp"
#include "game/game.hpp"
#include "scenes/registry.hpp"

using namespace nubra;

namespace {

// A player's folder as on a new machine: each boot is a first start.
std::filesystem::path temp_user_dir() { return bench::temp_dir("user", /*empty=*/true); }

GameOptions options() {
    GameOptions o;
    o.res_root = engine::find_res_root("");
    o.user_dir = temp_user_dir();
    return o;
}

void BM_RenderFrame(benchmark::State& state) {
    console().set_echo(false);
    engine::HeadlessBackend backend;
    Game game(backend, options());
    game.start(register_scenes);
    game.engine.advance(3.0);
    for (auto _ : state) {
        game.engine.invalidate();
        benchmark::DoNotOptimize(game.engine.render().px.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["pixels"] = double(engine::kDeviceW * engine::kDeviceH);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMicrosecond);

// What an idle device costs a frame: the check that nothing changed.
void BM_UnchangedFrame(benchmark::State& state) {
    console().set_echo(false);
    engine::HeadlessBackend backend;
    Game game(backend, options());
    game.start(register_scenes);
    game.engine.advance(3.0);
    game.engine.render();
    for (auto _ : state) benchmark::DoNotOptimize(game.engine.render().px.data());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_BootToTitle(benchmark::State& state) {
    console().set_echo(false);
    for (auto _ : state) {
        engine::HeadlessBackend backend;
        Game game(backend, options());
        game.start(register_scenes);
        for (int i = 0; i < 600 && game.engine.current_stem() != "scene_menu"; ++i) game.engine.advance(1.0 / 60);
        if (game.engine.current_stem() != "scene_menu") return state.SkipWithError("the title menu was not reached");
        benchmark::DoNotOptimize(game.engine.render().px.data());  // its first frame drawn
    }
}
BENCHMARK(BM_BootToTitle)->Unit(benchmark::kMillisecond);

// The first draw of one screen of the world's landscapes (21 screens in one sheet,
// 1.9 MB decoded): the cell read row by row from the file, against the whole sheet
// read as a small one is. The cost a screen change pays for a picture not held.
void BM_BigSheetCellRead(benchmark::State& state) {
    const std::string path = (engine::find_res_root("") / "res/screen/world_biomes_Day.png").string();
    const auto size = engine::png_size(path);
    if (!size) return state.SkipWithError("no built pictures");
    const engine::Rect cell{3 * 180, 0, 180, size->second};
    for (auto _ : state) benchmark::DoNotOptimize(engine::png_load_cell(path, cell));
}
BENCHMARK(BM_BigSheetCellRead)->Unit(benchmark::kMicrosecond);

void BM_BigSheetWholeRead(benchmark::State& state) {
    const std::string path = (engine::find_res_root("") / "res/screen/world_biomes_Day.png").string();
    for (auto _ : state) benchmark::DoNotOptimize(engine::png_load(path));
}
BENCHMARK(BM_BigSheetWholeRead)->Unit(benchmark::kMicrosecond);

}  // namespace
