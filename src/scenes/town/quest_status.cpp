/*
 * Builds a held quest's pages once on entry and afterwards only switches which of them is visible.
 * enter reads the slot from Selected[0] and hands its quest to fill, which looks up table names
 * through cell_text; show_page then matches the pages and the background frame to global.Select.
 * fill must run before show_page, because the page pointers are null until then.
 */
#include "scenes/town/quest_status.hpp"

#include <string>

#include "core/console.hpp"
#include "game/pictures.hpp"
#include "game/quests.hpp"

namespace nubra {

namespace {

constexpr double kCentreX = 90;
constexpr int kLabelChars = 27;  // an area's lines, as the world map shows them
constexpr double kValueX = 58;   // the details page's values, after the picture's captions

// Gives a cell as text whatever it holds: a missing row logs an error and gives "?", a number is
// written in digits, and a value of another kind gives an empty string. A quest number that
// matches no row therefore leaves a mark on the page and does not stop fill.
std::string cell_text(const Table& t, int64_t row, const char* column) {
    if (!t.has_row(row)) {
        console().err("Quest status: " + t.name() + " has no row " + std::to_string(row));
        return "?";
    }
    const Value& v = t.cell(row, column);
    if (v.is_text()) return v.s();
    if (v.is_number()) return std::to_string(v.i());
    return "";
}

// Returns the new label so that the caller can still place it: centre_on for centred lines, x for
// the details column.
NarrowLabel& line(engine::Node& page, const std::string& name, const std::string& s, double y, int max_chars) {
    auto& l = page.add<NarrowLabel>();
    l.name = name;
    l.color = kInk;
    l.max_chars = max_chars;
    l.text = s;
    l.y = y;
    return l;
}

// The form is fixed at 1, as the callers pass only a species and a gender.
Figure& creature(engine::Node& page, const std::string& name, int64_t species, int64_t gender, double x, double y) {
    auto& s = page.add<Figure>(Look{species, 1, gender});
    s.name = name;
    s.centered = true;
    s.x = x;
    s.y = y;
    return s;
}

}  // namespace

void QuestStatus::enter() {
    shell.beeper_accept();
    enter_as(label::kQuestStatus);
    show_picture("res/screen/quest_status.png", kPages);
    // The cell may hold something other than a number; it then counts as slot 0 and takes the
    // error path below.
    Ref cell = global.selected()[0];
    const int64_t slot = cell.is_number() ? cell.i() : 0;
    if (slot < 1 || slot > quests::kSlots) {
        console().err("Quest status: no quest slot (1 to 5) was handed over");
        // An empty quest still goes through fill, so that show_page finds its three pages.
        fill(Global::empty_quest());
    } else {
        fill(quests::held(global, slot));
    }
    show_page();
}

void QuestStatus::fill(const Value& quest) {
    for (auto& p : pages_) p = &root().add<engine::Node>();
    pages_[0]->name = "target_page";
    pages_[1]->name = "details_page";
    pages_[2]->name = "client_page";
    const Table& areas = global.table("areas");
    const Table& species = global.table("species");
    const int64_t area = quest["Location"].i();
    const int64_t target = quest["Target"].i();
    const int64_t client = quest["Client"].i();
    const int64_t client_gender = quest["ClientGender"].i();

    // The target: an area's two lines, or a creature or an item with its name.
    engine::Node& t = *pages_[0];
    // This label is made before the kind is known; a kind that matches no branch below leaves it
    // empty.
    NarrowLabel& name = line(t, "name", "", 86, 26);
    const std::string kind = quests::target_kind(global, quest);
    if (kind == "Zone") {
        name.visible = false;
        line(t, "label1", cell_text(areas, area, "Label1"), 50, kLabelChars).centre_on(kCentreX);
        line(t, "label2", cell_text(areas, area, "Label2"), 64, kLabelChars).centre_on(kCentreX);
    } else if (kind == "Species") {
        creature(t, "creature", target, 0, kCentreX, 58);
        name.text = cell_text(species, target, "Species");
    } else if (kind == "Item") {
        auto& item = t.add<engine::Sprite>(item_picture(target), 3, 1);
        item.name = "item";
        item.centered = true;
        item.x = kCentreX;
        item.y = 58;
        name.text = cell_text(global.table("items"), target, "Label");
    } else if (kind == "Citizen") {
        // The one to meet is drawn as the client's kind, named as the target.
        creature(t, "creature", client, client_gender, kCentreX, 58);
        name.text = cell_text(species, target, "Species");
    }
    // Centring waits until here because the branches above set the text, and its width decides x.
    name.centre_on(kCentreX);

    // The details: where, how hard, how long, for whom.
    engine::Node& d = *pages_[1];
    line(d, "area", cell_text(areas, area, "ShortName"), 34, 18).x = kValueX;
    line(d, "rank", std::to_string(quest["Rank"].i()), 52, 18).x = kValueX;
    line(d, "lapse", quests::lapse_text(quest["Lapse"]), 70, 18).x = kValueX;
    line(d, "faction", cell_text(global.table("factions"), quest["Faction"].i(), "ShortName"), 88, 18).x = kValueX;

    // The client and the pay.
    engine::Node& c = *pages_[2];
    creature(c, "client", client, client_gender, 72, 56);
    auto& sign = c.add<engine::Sprite>("res/screen/gender.png", 2, 1);
    sign.name = "gender";
    sign.x = 100;
    sign.y = 40;
    // Only gender 1 picks the second frame; 0 or another number shows the first.
    sign.frame = client_gender == 1 ? 1 : 0;
    line(c, "reward", quests::reward_text(global, quest["Rank"].i()), 88, 26).centre_on(kCentreX);
}

void QuestStatus::show_page() {
    picture->frame = int(global.Select);
    // One page is visible as long as Select lies within 0 to 2; input keeps it there by refusing a
    // step to -1 or 3.
    for (int p = 0; p < kPages; ++p) pages_[p]->visible = p == global.Select;
}

void QuestStatus::input(const engine::InputEvent& ev) {
    using engine::Action;
    const bool back = ev.pressed(Action::Left) || ev.pressed(Action::Up);
    const bool on = ev.pressed(Action::Right) || ev.pressed(Action::Down);
    if (back || on) {
        const int64_t to = global.Select + (back ? -1 : 1);
        if (to < 0 || to >= kPages) return shell.beeper_cancel();
        global.Select = to;
        show_page();
        shell.beeper_select();
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kQuestMenu);
    }
}

}  // namespace nubra
