#include "scenes/outing/outing_status.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "game/melee.hpp"
#include "game/outing.hpp"

namespace nubra {

namespace {

constexpr int64_t kZones = 20;  // a venture's walk ends on reaching zone 20

const Value& temp(const Global& g) { return g.TempData; }

}  // namespace

engine::Node& OutingStatus::page(const char* name) {
    auto& n = root().add<engine::Node>();
    n.name = name;
    pages_.push_back(&n);
    return n;
}

void OutingStatus::enter() {
    shell.beeper_accept();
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
    show_page();
}

void OutingStatus::raid_page() {
    engine::Node& p = page("RaidPage");
    const int64_t id = temp(global)["ID"].i();
    const Table& raids = global.table("raids");
    auto& title = p.add<NarrowLabel>();
    title.name = "RaidTitle";
    title.color = kInk;
    title.max_chars = 26;
    title.text = raids.has_row(id) ? raids.cell(id, "Title").s() : "";
    title.y = 40;
    title.centre_on(90);
    // Fights done: the counter stands one above them.
    const int64_t done = std::max<int64_t>(melee::fights(global) - 1, 0), waves = melee::waves(global);
    auto& caption = p.add<engine::Label>("Waves");
    caption.color = kInk;
    caption.x = MemberCard::kCaptionX;
    caption.y = 64;
    OutingBar bar(p, "RaidBar", MemberCard::kBarX, 64);
    bar.show(double(done), double(waves));
    auto& count = p.add<engine::Label>(outing::fraction(done, waves));
    count.name = "RaidCount";
    count.color = kInk;
    count.y = 80;
    count.x = 90 - 4.0 * double(count.text.size());
}

void OutingStatus::area_page() {
    engine::Node& p = page("AreaPage");
    auto& weather = p.add<engine::Sprite>("res/screen/outing_weather.png", kWeathers, 1);
    weather.name = "Weather";
    weather.centered = true;
    weather.x = 90;
    weather.y = 42;
    weather.frame = int(std::clamp<int64_t>(temp(global)["Weather"].i(), 0, kWeathers - 1));
    const int64_t area = temp(global)["Location"].i();
    const Table& areas = global.table("areas");
    auto& name = p.add<NarrowLabel>();
    name.name = "AreaName";
    name.color = kInk;
    name.max_chars = 26;
    name.text = areas.has_row(area) ? areas.cell(area, "ShortName").s() : "";
    name.y = 64;
    name.centre_on(90);
    const int64_t zone = temp(global)["CurrentZone"].i();
    auto& caption = p.add<engine::Label>("Zone");
    caption.color = kInk;
    caption.x = MemberCard::kCaptionX;
    caption.y = 80;
    OutingBar bar(p, "ZoneBar", MemberCard::kBarX, 80);
    bar.show(double(zone), double(kZones));
    auto& count = p.add<engine::Label>(outing::fraction(zone, kZones));
    count.name = "ZoneCount";
    count.color = kInk;
    count.y = 96;
    count.x = 90 - 4.0 * double(count.text.size());
}

void OutingStatus::quest_page() {
    engine::Node& p = page("QuestPage");
    const outing::QuestPage q = outing::quest_page(global);
    auto& kind = p.add<engine::Sprite>("res/screen/outing_quests.png", kQuestKinds, 1);
    kind.name = "QuestKind";
    kind.centered = true;
    kind.x = 90;
    kind.y = 44;
    kind.visible = q.active && q.kind >= 0 && q.kind < kQuestKinds;
    kind.frame = int(std::clamp<int64_t>(q.kind, 0, kQuestKinds - 1));
    auto& target = p.add<NarrowLabel>();
    target.name = "QuestTarget";
    target.color = kInk;
    target.max_chars = 26;
    target.text = q.active ? q.target : "No Quest";
    target.y = q.active ? 68 : 56;
    target.centre_on(90);
    auto& mark = p.add<engine::Sprite>("res/screen/ok_ng.png", 2, 1);
    mark.name = "QuestMark";
    mark.x = 78;
    mark.y = 84;
    mark.visible = q.active;
    mark.frame = q.done ? 0 : 1;
}

void OutingStatus::member_page(const char* role) {
    engine::Node& p = page(role == std::string("Leader") ? "LeaderPage" : "PartnerPage");
    cards_.push_back(std::make_unique<MemberCard>(p, global, role));
    MemberCard& card = *cards_.back();
    const Value& m = temp(global)["Party"][role];
    if (role == std::string("Partner") && !m["isSet"].b()) return card.note("No Partner");
    card.show(m, outing::energy_pose(m["Energy"].r()));
}

void OutingStatus::show_page() {
    for (size_t i = 0; i < pages_.size(); ++i) pages_[i]->visible = int64_t(i) == global.Select;
    show_cursor();
}

void OutingStatus::input(const engine::InputEvent& ev) {
    using engine::Action;
    const int64_t last = int64_t(pages_.size()) - 1;
    if (ev.pressed(Action::Left) && global.Select > 0) {
        --global.Select;
        show_page();
        shell.beeper_select();
    } else if (ev.pressed(Action::Right) && global.Select < last) {
        ++global.Select;
        show_page();
        shell.beeper_select();
    } else if (ev.pressed(Action::Cancel)) {
        go(kind_.menu);
    }
}

}  // namespace nubra
