/*
 * Builds every page of a creature's profile on entry, then only turns between them, so the values
 * shown are those read at that moment. The slot comes from Selected[0] and is checked before
 * build() uses it. Accept leads to the creature menu from any page, while cancel looks up the way
 * back by the name in global.Screen.
 */
#include "scenes/info/info_profile.hpp"

#include "core/console.hpp"
#include "game/home_life.hpp"
#include "game/info.hpp"
#include "game/pictures.hpp"
#include "scenes/new/species_chooser.hpp"

namespace nubra {

namespace {
// Both the number of picture frames and the number of pages build() must add: portrait, dates,
// four pages of needs, level and species make 1 + 1 + 4 + 1 + 1 = 8.
constexpr int kPages = 8;
// The needs of the bar pages, two a page.
constexpr const char* kNeeds[4][2] = {{"Hunger", "Energy"}, {"Mood", "Bond"}, {"Stress", "Duty"}, {"Spirit", "Fun"}};

std::string day_month(Ref day, Ref month) { return std::to_string(day.i()) + "/" + std::to_string(month.i()); }
}  // namespace

// Each row holds the opener's name, the name to leave in Screen and the scene to go to. Opened
// from kInfoParty, for example, cancel leaves kInfoProfile in Screen, which that menu answers with
// its cancel beep.
const InfoProfile::Caller InfoProfile::kCallers[] = {
    {label::kInfo, label::kInfoParty, stem::kInfo},
    {label::kInfoParty, label::kInfoProfile, stem::kInfoParty},
    {label::kActiveMenu, label::kInfoProfile, stem::kInfoParty},
    {label::kHome, label::kInfo, stem::kHome},
    // After "no" on the release question: back to the member's menu, so that the
    // profile can be left.
    {label::kInfoDismiss, label::kInfoProfile, stem::kInfoParty},
};

void InfoProfile::enter() {
    shell.beeper_accept();
    enter_keeping_caller();
    show_picture("res/screen/info_profile.png", kPages);
    Ref slot = global.selected()[0];
    if (info::holds_creature(global, slot)) {
        build(slot.i());
    } else {
        console().err("Profile: the selection names no party creature; the pages stay empty");
        // Empty pages keep the count at eight, so the page buttons still work and cancel can still
        // leave.
        for (int i = 0; i < kPages; ++i) add_page();
    }
    show_page();
    shell.blank_sheet();  // page 0: the portrait in full colour
}

void InfoProfile::build(int64_t slot) {
    const Creature c(global, slot);
    Ref core = c.core();
    Ref flavor = c.flavor();
    const Look look = c.look();

    portrait_page(add_page(), {look.species, look.form, c.alt().i(), look.row(), c.nickname().s()});

    engine::Node& dates = add_page();
    const int64_t years = info::age_years(core["Age"].get());
    // Only exactly one year is singular: 0 gives "0 yrs", 1 gives "1 yr".
    value(dates, 0, std::to_string(years) + (years == 1 ? " yr" : " yrs"), "Age");
    value(dates, 1, colour_word(c.alt().i()), "Alt");
    value(dates, 2, day_month(flavor["MetDay"], flavor["MetMonth"]), "Met");
    value(dates, 3, info::number_text(flavor["Days"].get()), "Days");
    value(dates, 4, day_month(flavor["Birthday"], flavor["Birthmonth"]), "Birthday");

    for (const auto& pair : kNeeds) {
        engine::Node& p = add_page();
        for (int row = 0; row < 2; ++row) need_bar(p, row, pair[row], c.need(pair[row]).r());
    }

    const info::Records rec = info::creature_records(global, slot);
    level_page(add_page(), core, rec.battles, rec.wins);

    engine::Node& kind = add_page();
    Ref pers = c.personality();
    // Selected chooses between the entries under keys 1 and 2, and any value but 2 falls back to
    // 1. The number found there is a row of the personalities table.
    const int64_t personality = pers[Key(pers["Selected"].i() == 2 ? 2 : 1)].i();
    const Table& personalities = global.table("personalities");
    const Value& prow = personalities.row(personality);
    auto& sprite = kind.add<Figure>(look, int(prow["ReadyFrame"].i()));
    sprite.name = "Creature";
    sprite.centered = true;
    sprite.x = 90;
    sprite.y = 54;
    // Rows 3 and 4 lie at y 78 and 94, below the figure centred at 54.
    narrow_value(kind, 3, global.table("species").cell(look.species, "Species").s(), 14, "Species");
    narrow_value(kind, 4, prow["Personality"].s(), 13, "Personality");
}

void InfoProfile::input(const engine::InputEvent& ev) {
    using engine::Action;
    bool moved = false;
    if (page_buttons(ev, false, moved)) {
        // A press at either end is handled without a move, so there is nothing to redraw.
        if (moved) turn_page();
        return;
    }
    if (ev.pressed(Action::Accept)) {
        // Page 0 may have blanked the sheet, so it is put back before leaving; go_back() does the
        // same for cancel.
        shell.change_sheet();
        go(stem::kActiveMenu);
    } else if (ev.pressed(Action::Cancel)) {
        go_back(kCallers);
    }
}

void InfoProfile::turn_page() {
    show_page();
    sheet_for_page();
}

}  // namespace nubra
