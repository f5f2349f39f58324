/*
 * Shows one page about the area of the current outing, filled once on entry: the name centred
 * above, four values in a column below it.
 */
#include "scenes/travel/world_info.hpp"

#include "game/narrow_label.hpp"
#include "game/travel.hpp"

namespace nubra {

namespace {
// Values beside the picture's symbols for continent, rank, biome and entry.
constexpr double kValueX = 34;
constexpr double kRowY[4] = {50, 66, 82, 98};
}  // namespace

void WorldInfo::enter() {
    shell.beeper_accept();
    show_picture("res/screen/world_info.png", 1);
    const travel::AreaInfo info = travel::area_info(global, OutingView(global).location().i());
    auto& name = root().add<NarrowLabel>();
    name.name = "area";
    name.text = info.name;
    name.color = kInk;
    name.y = 30;
    name.centre_on(90);
    const std::string* rows[4] = {&info.continent, &info.rank, &info.biome, &info.entry};
    const char* names[4] = {"continent", "rank", "biome", "entry"};
    // rows, names and kRowY run in parallel, so a new row needs an entry in each and a higher
    // count here. With i = 1 the rank is written at y 66.
    for (int i = 0; i < 4; ++i) text(*rows[i], kValueX, kRowY[i]).name = names[i];
}

void WorldInfo::input(const engine::InputEvent& ev) {
    if (ev.pressed(engine::Action::Cancel)) go(stem::kWorldMenu);
}

}  // namespace nubra
