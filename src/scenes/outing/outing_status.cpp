/*
 * Builds the status pages of an outing up front and then flips between them by visibility. A
 * venture gets area, quest, leader and partner pages; a melee gets raid, leader and partner. The
 * order in which page() is called is the page order, and global.Select is the index into it. The
 * figures are read once on entry, so turning a page reads nothing again.
 */
#include "scenes/outing/outing_status.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "game/melee.hpp"
#include "game/outing.hpp"
#include "game/venture.hpp"

namespace nubra {

namespace {

using venture::kZones;

// A line of text across the page, centred: a raid's title, an area's name.
NarrowLabel& centred_line(engine::Node& p, const char* name, std::string text, double y) {
    auto& line = p.add<NarrowLabel>();
    line.name = name;
    line.color = kInk;
    line.max_chars = 26;
    line.text = std::move(text);
    line.y = y;
    line.centre_on(90);
    return line;
}

// A captioned bar of `done` out of `total`, the count centred under it.
void progress_row(engine::Node& p, const char* caption_text, const char* bar_name, const char* count_name, int64_t done,
                  int64_t total, double y) {
    auto& caption = p.add<engine::Label>(caption_text);
    caption.color = kInk;
    caption.x = MemberCard::kCaptionX;
    caption.y = y;
    OutingBar bar(p, bar_name, MemberCard::kBarX, y);
    // A total of 0 shows an empty bar, since frame_for returns 0 for it before dividing.
    bar.show(double(done), double(total));
    auto& count = p.add<engine::Label>(outing::fraction(done, total));
    count.name = count_name;
    count.color = kInk;
    count.y = y + 16;
    // Allows 8 pixels a character and steps back half the width from the centre: a count of five
    // characters starts at 90 - 20 = 70.
    count.x = 90 - 4.0 * double(count.text.size());
}

}  // namespace

// Adds an empty page at the end of pages_; the tree owns the node and the vector holds a pointer
// to it.
engine::Node& OutingStatus::page(const char* name) {
    auto& n = root().add<engine::Node>();
    n.name = name;
    pages_.push_back(&n);
    return n;
}

void OutingStatus::enter() {
    shell.beeper_accept();
    // The frame count equals the number of pages built below, four or three, so a page added to
    // either outing needs a frame as well.
    show_picture(kind_.venture ? "res/screen/venture_status.png" : "res/screen/melee_status.png",
                 kind_.venture ? 4 : 3);
    if (kind_.venture) {
        area_page();
        quest_page();
    } else {
        raid_page();
    }
    member_page("Leader");
    member_page("Partner");
    enter_as(kind_.status);
    // Comes last because it needs the finished list of pages to hide those not selected.
    show_page();
}

void OutingStatus::raid_page() {
    engine::Node& p = page("RaidPage");
    const int64_t id = OutingView(global).raid().i();
    const Table& raids = global.table("raids");
    // An unknown raid id leaves the title empty instead of reading a missing row.
    centred_line(p, "RaidTitle", raids.has_row(id) ? raids.cell(id, "Title").s() : "", 40);
    // Fights done: the counter stands one above them.
    const int64_t done = std::max<int64_t>(melee::fights(global) - 1, 0), waves = melee::waves(global);
    // A counter of 4 gives 3 fights done; a counter of 0 is held at 0 instead of going to -1.
    progress_row(p, "Waves", "RaidBar", "RaidCount", done, waves, 64);
}

void OutingStatus::area_page() {
    engine::Node& p = page("AreaPage");
    auto& weather = p.add<engine::Sprite>("res/screen/outing_weather.png", kWeathers, 1);
    weather.name = "Weather";
    weather.centered = true;
    weather.x = 90;
    weather.y = 42;
    // A weather value outside the picture's frames is shown as the nearest one.
    weather.frame = int(std::clamp<int64_t>(OutingView(global).weather().i(), 0, kWeathers - 1));
    const int64_t area = OutingView(global).location().i();
    const Table& areas = global.table("areas");
    centred_line(p, "AreaName", areas.has_row(area) ? areas.cell(area, "ShortName").s() : "", 64);
    progress_row(p, "Zone", "ZoneBar", "ZoneCount", OutingView(global).zone().i(), kZones, 80);
}

void OutingStatus::quest_page() {
    engine::Node& p = page("QuestPage");
    const outing::QuestPage q = outing::quest_page(global);
    auto& kind = p.add<engine::Sprite>("res/screen/outing_quests.png", kQuestKinds, 1);
    kind.name = "QuestKind";
    kind.centered = true;
    kind.x = 90;
    kind.y = 44;
    // Hidden without a quest or for a kind with no frame. The clamp below still keeps the frame in
    // range, so a kind of -1 is a hidden frame 0.
    kind.visible = q.active && q.kind >= 0 && q.kind < kQuestKinds;
    kind.frame = int(std::clamp<int64_t>(q.kind, 0, kQuestKinds - 1));
    // Without a quest the line moves up from 68 to 56, as picture and mark are both hidden.
    centred_line(p, "QuestTarget", q.active ? q.target : "No Quest", q.active ? 68 : 56);
    auto& mark = p.add<engine::Sprite>("res/screen/ok_ng.png", 2, 1);
    mark.name = "QuestMark";
    mark.x = 78;
    mark.y = 84;
    mark.visible = q.active;
    mark.frame = q.done ? 0 : 1;
}

void OutingStatus::member_page(const char* role) {
    // The role is a C string, so it is wrapped in std::string to compare the text and not the
    // pointers.
    engine::Node& p = page(role == std::string("Leader") ? "LeaderPage" : "PartnerPage");
    // Held through unique_ptr, so a card stays at its address when the vector grows.
    cards_.push_back(std::make_unique<MemberCard>(p, global, role));
    MemberCard& card = *cards_.back();
    const OutingView outing(global);
    const bool partner = role == std::string("Partner");
    // A missing partner still gets a page with a note, which keeps the page count in step with the
    // picture's frames.
    if (partner && !outing.has_partner()) return card.note("No Partner");
    const Ref m = outing.member(partner);
    card.show(m, outing::energy_pose(OutingView::energy(m).r()));
}

void OutingStatus::show_page() {
    for (size_t i = 0; i < pages_.size(); ++i) pages_[i]->visible = int64_t(i) == global.Select;
    show_cursor();
}

void OutingStatus::input(const engine::InputEvent& ev) {
    using engine::Action;
    // The last valid index is passed, not the count: 3 in a venture, 2 in a melee.
    if (step_cursor(ev, int64_t(pages_.size()) - 1, [this] { show_page(); })) return;
    if (ev.pressed(Action::Cancel)) {
        go(kind_.menu);
    }
}

}  // namespace nubra
