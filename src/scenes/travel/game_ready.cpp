#include "scenes/travel/game_ready.hpp"

#include <utility>

#include "core/console.hpp"
#include "game/outing.hpp"
#include "game/outing_view.hpp"
#include "game/team.hpp"

namespace nubra {

namespace {
constexpr double kSetOutSeconds = 3.0;
// The team at twice its size, feet on the path (y 82), clear of the signpost.
constexpr double kLeftX = 57, kRightX = 116, kCentreX = 86, kCreatureY = 54;
constexpr int kScale = 2;

}  // namespace

Figure* GameReady::member_sprite(bool partner, double x, const char* name) {
    auto& s = root().add<Figure>(Look::of(OutingView(global).member(partner)));
    s.name = name;
    s.centered = true;
    s.scale = kScale;
    s.x = x;
    s.y = kCreatureY;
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
    if (OutingView(global).has_partner()) {
        leader_ = member_sprite(false, kLeftX, "leader");
        leader_->flip_h = true;  // the two face each other
        partner_ = member_sprite(true, kRightX, "partner");
    } else {
        leader_ = member_sprite(false, kCentreX, "leader");
    }
}

void GameReady::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (leaving_) return;  // one accept sets out; nothing may undo or repeat it
    if (ev.pressed(Action::Accept)) {
        const std::string refusal = outing_->venture ? team::entry_refusal(global) : "";
        if (refusal.empty()) return set_out(outing_->first_screen);
        const HandOff hand(global);
        hand.refused_by().set(refusal);
        hand.refused_over().set(OutingView(global).entry_ability());
        go(stem::kEventInaction);
    } else if (ev.pressed(Action::Cancel)) {
        cancel();
    }
}

void GameReady::set_out(std::string_view first_screen) {
    leaving_ = true;
    auto ready_pose = [&](Figure* s) {
        if (!s) return;
        const int64_t personality = global.table("species").cell(s->look().species, "PersonalityID").i();
        const int64_t pose = global.table("personalities").cell(personality, "ReadyFrame").i();
        s->pose(int(pose >= 0 && pose < kPoses ? pose : 0));
    };
    ready_pose(leader_);
    ready_pose(partner_);
    outing::switch_held(global, "Start");
    shell.beeper_liftoff();
    after(kSetOutSeconds, [this, first_screen] {
        if (engine().change_scene(std::string(first_screen))) return;
        // Nowhere to go: the members get their items back and may choose again.
        outing::switch_held(global, "End");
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
        const Ref party = OutingView(global).party();
        const Value team = party.exists() ? party.get() : Value();  // the record's own team, if any
        global.temp_melee();
        if (team.is_dict()) party.set(team);
    }
    go(outing_->back_to);
}

}  // namespace nubra
