/*
 * Builds the pieces the venture's screens share: landscape, figures and items as sprites, the
 * cursor keys of a list, and the handover to a fight. The add_ methods hang each node on root()
 * under a name, so a scene can find it again later. battle() stores the foe first and then takes
 * one of two routes, through the choice of who fights or straight to the quick battle.
 */
#include "scenes/venture/venture_scene.hpp"

#include "game/outing.hpp"
#include "game/pictures.hpp"
#include "game/venture.hpp"

namespace nubra {

namespace {

constexpr int kLandscapeWidth = 420;  // one biome's frame, wider than the screen for the walk

}  // namespace

engine::Sprite& VentureScene::add_landscape() {
    const bool night = venture::night(global);
    const std::string path = std::string("res/screen/world_biomes_") + (night ? "Night" : "Day") + ".png";
    auto& s = root().add<engine::Sprite>(path);
    s.hframes = frames_of(path, kLandscapeWidth);
    Ref biome = OutingView(global).biome();
    // A biome that is not a number falls back to the BiomeID of the venture's area.
    s.frame = int(biome.is_number() ? biome.i() : venture::area(global)["BiomeID"].i());
    s.centered = true;
    // Centred on x 90, a 420-pixel frame reaches from -120 to 300.
    s.x = 90;
    s.y = kLandscapeY;
    s.name = "Landscape";
    return s;
}

Figure* VentureScene::add_figure(Ref who, double x, const std::string& name) {
    auto& s = root().add<Figure>(Look::of(who));
    s.centered = true;
    s.x = x;
    s.y = kGroundY;
    s.name = name;
    return &s;
}

// Whole frames only: a picture 100 pixels wide holds 3 frames of 32. One narrower than a frame
// also counts as 1, so the result is never 0; frame_w must be above 0.
int VentureScene::frames_of(const std::string& path, int frame_w) {
    const auto size = engine().picture_size(path);
    return size && size->first >= frame_w ? size->first / frame_w : 1;
}

void VentureScene::battle(std::string_view mode) {
    Battlers(global).set_foe("Venture", OutingView(global).encounter_look());
    if (venture::partner_can_fight(global)) {
        // A duo chooses who fights; the choice hands the fight on under the mode.
        global.Screen = mode == label::kVentureBoss ? label::kVentureBoss : label::kVentureEncounter;
        return go(stem::kVentureSelect);
    }
    outing::leader_to_battler(global);
    global.Screen = mode;
    go(stem::kBattleQuick);
}

bool VentureScene::menu_keys(const engine::InputEvent& ev, bool menu_shown) {
    using engine::Action;
    const bool up = ev.pressed(Action::Up);
    if (!up && !ev.pressed(Action::Down)) return false;
    // With two choices, Up on entry 0 and Down on entry 1 stop here. The press still counts as
    // handled, so the caller does nothing more with it.
    if (!(up ? global.Select > 0 : global.Select < choices - 1)) return true;
    if (!menu_shown)
        shell.beeper_cancel();
    else
        up ? menu_up() : menu_down();
    return true;
}

engine::Sprite& VentureScene::add_item(int64_t item, double x, double y) {
    auto& s = root().add<engine::Sprite>(item_picture(item), 3, 1);
    s.centered = true;
    s.x = x;
    s.y = y;
    s.name = "Item";
    return s;
}

}  // namespace nubra
