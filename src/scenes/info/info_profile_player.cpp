/*
 * Builds the keeper's three pages on entry and turns between them, with favour_ deciding how the
 * last one looks. build() sets that flag and turn_page() reads it, so the pages must be built
 * before the first turn. Accept leads to renaming from the first page only, and cancel goes back
 * by the name in global.Screen.
 */
#include "scenes/info/info_profile_player.hpp"

#include "game/info.hpp"

namespace nubra {

namespace {
constexpr int kPages = 3;
}  // namespace

const InfoProfilePlayer::Caller InfoProfilePlayer::kCallers[] = {
    {label::kInfoPlayer, label::kInfoPlayerProfile, stem::kInfoPlayer},
    {label::kPlayer, label::kInfo, stem::kHomePlayer},
    // Back from renaming the keeper: to the keeper's menu, so that the profile can
    // always be left.
    {label::kPlayerMenu, label::kInfoPlayerProfile, stem::kInfoPlayer},
};

void InfoProfilePlayer::enter() {
    shell.beeper_accept();
    enter_keeping_caller();
    // One frame more than there are pages, because the last page has a second version for favour.
    show_picture("res/screen/info_profile_player.png", kPages + 1);
    build();
    turn_page();
}

void InfoProfilePlayer::build() {
    const Keeper keeper(global);
    const Look look = keeper.look();
    portrait_page(add_page(), {look.species, look.form, keeper.alt().i(), look.gender, keeper.nickname().s()});

    const info::Records rec = info::keeper_records(global);
    level_page(add_page(), keeper.record(), rec.battles, rec.wins);

    engine::Node& standing = add_page();
    Ref core = global.N()["Core"];
    narrow_value(standing, 0, global.table("colonies").cell(core["Home"].i(), "Label1").s(), 16, "Village");
    const info::RankShown rank = info::rank_shown(global);
    value(standing, 1, rank.complete ? "S" : std::to_string(rank.rank), "Rank");
    // An unfinished rank shows experience over its threshold, such as 120/300, or 120/- when there
    // is no threshold.
    std::string progress = "Complete";
    if (!rank.complete)
        progress = info::number_text(rank.rank_exp) + "/" + (rank.threshold ? std::to_string(*rank.threshold) : "-");
    narrow_value(standing, 2, progress, 16, "RankEXP");
    value(standing, 3, info::number_text(money(global)), "Money");
    // The label is always made and only its visibility depends on the mode, in step with the frame
    // that turn_page() picks.
    favour_ = global.mode() == "Command";
    value(standing, 4, info::number_text(core["Favor"].get()), "Favor").visible = favour_;
}

void InfoProfilePlayer::input(const engine::InputEvent& ev) {
    using engine::Action;
    bool moved = false;
    if (page_buttons(ev, true, moved)) {
        if (moved) turn_page();
        return;
    }
    if (ev.pressed(Action::Accept)) {
        if (page() != 0) return;
        shell.change_sheet();
        // This name has its own row in kCallers, so cancel finds a way out if the profile is
        // entered again with it.
        global.Screen = label::kPlayerMenu;
        go(stem::kNicknameGame);
    } else if (ev.pressed(Action::Cancel)) {
        go_back(kCallers);
    }
}

void InfoProfilePlayer::turn_page() {
    // The last page is 2: with favour it takes frame 3, otherwise -1 selects its own frame 2.
    show_page(page() == kPages - 1 && favour_ ? kFavourFrame : -1);
    sheet_for_page();
}

}  // namespace nubra
