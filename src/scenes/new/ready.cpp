#include "scenes/new/ready.hpp"

#include "core/console.hpp"
#include "game/creature_gen.hpp"
#include "game/pictures.hpp"

namespace nubra {

namespace {
constexpr double kWaitSeconds = 3.0;
// The keeper and the new partners at twice their size, so that they fill the empty
// screen as the choosers' creatures do.
constexpr double kSpriteY = 66;
constexpr int kScale = 2;
}  // namespace

engine::Sprite& Ready::creature_sprite(double x, int64_t species, int64_t form, int64_t gender) {
    auto& s = root().add<engine::Sprite>(species_sheet(species, form), 16, 2);
    s.centered = true;
    s.scale = kScale;
    s.x = x;
    s.y = kSpriteY;
    s.frame = int(16 * gender);
    return s;
}

int64_t Ready::nature_frame(int64_t personality) const {
    return global.table("personalities").cell(personality, "NatureFrame").i();
}

void Ready::enter() {
    Ref party = global.N()["Party"];
    console().out(std::to_string(party[1]["Core"]["Species"].i()));
    console().out(std::to_string(party[1]["Core"]["Form"].i()));
    entry_beep({label::kNickname});
    show_picture("res/screen/new_ready.png", 1);

    Ref keeper = global.N()["Player"];
    left_ = &creature_sprite(36, keeper["Species"].i(), keeper["Form"].i(), keeper["Gender"].i());
    auto member = [&](int slot, double x) -> engine::Sprite& {
        Ref core = party[slot]["Core"];
        return creature_sprite(x, core["Species"].i(), core["Form"].i(), core["Gender"].i());
    };
    if (global.isActionable) {
        centre_ = &member(1, 90);
        right_ = &member(2, 144);
    } else {
        right_ = &member(1, 144);
    }
}

void Ready::input(const engine::InputEvent& ev) {
    using engine::Action;
    // Once the game is built and saved the screen only waits for the home screen.
    if (accepted_) return;
    if (ev.pressed(Action::Accept))
        accept();
    else if (ev.pressed(Action::Cancel))
        go(stem::kVillage);
}

void Ready::accept() {
    accepted_ = true;
    Ref core = global.N()["Core"];
    Ref party = global.N()["Party"];
    global.N()["Time"]["Hour"].set(global.data(0)["StartingHour"]);

    const bool imported = global.isActionable;
    if (imported)
        generate_starter_transfer(global);
    else
        generate_starter_free(global, 1);

    Ref keeper = global.N()["Player"];
    const int64_t keeper_nature =
        nature_frame(global.table("species").cell(keeper["Species"].i(), "PersonalityID").i());
    left_->frame = int(keeper_nature + 16 * keeper["Gender"].i());
    auto show_nature = [&](engine::Sprite* s, int slot) {
        Ref c = party[slot];
        s->frame = int(nature_frame(c["Personality"][1].i()) + 16 * c["Core"]["Gender"].i());
    };
    if (imported) {
        show_nature(centre_, 1);
        show_nature(right_, 2);
    } else {
        show_nature(right_, 1);
    }

    core["Active"].set(1);
    if (party[2]["Core"]["Species"].i() != -1) {
        party[2]["Core"]["isActionable"].set(true);
        party[2]["Core"]["isAvailable"].set(true);
    }
    // Stamped as current, so its first load needs no fixing.
    core["Update"].set(global.T()["Core"]["Update"].get());
    core["Revision"].set(global.T()["Core"]["Revision"].get());
    global.generate_quest();
    global.save_team();
    shell.beeper_intro();
    after(kWaitSeconds, [this] { go(stem::kHome); });
}

}  // namespace nubra
