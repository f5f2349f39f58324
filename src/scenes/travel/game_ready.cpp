#include "scenes/travel/game_ready.hpp"

#include <utility>

#include "core/console.hpp"
#include "game/pictures.hpp"
#include "game/team.hpp"

namespace nubra {

namespace {
constexpr double kSetOutSeconds = 3.0;
// The team at twice its size, feet on the path (y 82), clear of the signpost.
constexpr double kLeftX = 57, kRightX = 116, kCentreX = 86, kCreatureY = 54;
constexpr int kScale = 2;

const Value& party(const Global& g) { return g.temp()["Party"]; }
}  // namespace

engine::Sprite* GameReady::member_sprite(const char* role, double x, const char* name) {
    const Value& m = party(global)[role];
    auto& s = root().add<engine::Sprite>(species_sheet(m["Species"].i(), m["Form"].i()), 16, 2);
    s.name = name;
    s.centered = true;
    s.scale = kScale;
    s.x = x;
    s.y = kCreatureY;
    s.frame = 16 * (m["Gender"].i() == 1 ? 1 : 0);
    return &s;
}

const GameReady::Outing GameReady::kOutings[] = {
    {label::kWorldReady, true, stem::kVenture, label::kWorldReady, stem::kTravelWorld},
    {label::kWorldReadySolo, true, stem::kVenture, label::kWorldReady, stem::kTravelWorld},
    {label::kBattleMelee, false, stem::kMeleeEncounter, label::kMeleeReady, stem::kBattleMelee},
};

void GameReady::enter() {
    // Team selection always names the outing; anything else is taken for a venture.
    outing_ = caller_row(kOutings);
    if (!outing_) outing_ = &kOutings[0];
    shell.beeper_accept();
    show_picture("res/screen/world_ready.png", 1);
    if (party(global)["Partner"]["isSet"].b()) {
        leader_ = member_sprite("Leader", kLeftX, "leader");
        leader_->flip_h = true;  // the two face each other
        partner_ = member_sprite("Partner", kRightX, "partner");
    } else {
        leader_ = member_sprite("Leader", kCentreX, "leader");
    }
}

void GameReady::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (leaving_) return;  // one accept sets out; nothing may undo or repeat it
    if (ev.pressed(Action::Accept)) {
        const std::string refusal = outing_->venture ? team::entry_refusal(global) : "";
        if (refusal.empty()) return set_out(outing_->first_screen);
        global.selected()[0].set(refusal);
        global.selected()[1].set(global.temp()["EntryAbility"]);
        go(stem::kEventInaction);
    } else if (ev.pressed(Action::Cancel)) {
        cancel();
    }
}

void GameReady::set_out(std::string_view first_screen) {
    leaving_ = true;
    auto ready_pose = [&](engine::Sprite* s, const char* role) {
        if (!s) return;
        const Value& m = party(global)[role];
        const int64_t personality = global.table("species").cell(m["Species"].i(), "PersonalityID").i();
        const int64_t pose = global.table("personalities").cell(personality, "ReadyFrame").i();
        s->frame = int((pose >= 0 && pose < 16 ? pose : 0) + 16 * (m["Gender"].i() == 1 ? 1 : 0));
    };
    ready_pose(leader_, "Leader");
    ready_pose(partner_, "Partner");
    global.switch_held("Start");
    shell.beeper_liftoff();
    after(kSetOutSeconds, [this, first_screen] {
        if (engine().change_scene(std::string(first_screen))) return;
        // Nowhere to go: the members get their items back and may choose again.
        global.switch_held("End");
        leaving_ = false;
    });
}

void GameReady::cancel() {
    Ref venture = global.temp();
    if (outing_->venture && venture["Quest"]["isActive"].b()) {
        global.Screen = label::kQuestMenu;
        global.clear_selected();
        global.clear_temp();
        return go(stem::kQuestList);
    }
    global.Screen = outing_->back_name;
    if (outing_->venture) {
        global.clear_temp();
    } else {
        // Back to the raids with the same team: a fresh melee record keeps it, so
        // that the next raid chosen sets out with it.
        const Value team = global.temp()["Party"];
        global.temp_melee();
        if (team.is_dict()) global.temp()["Party"].set(team);
    }
    go(outing_->back_to);
}

}  // namespace nubra
