/*
 * Keeps one set of nodes under the given root and refills them for each quest, so stepping through
 * a list adds no nodes. The Layout fixes the places once, but the two centred lines get a new x
 * when their text is set, as their width changes. show and show_empty set the visibility of the
 * same nodes, so either may follow the other.
 */
#include "scenes/town/quest_card.hpp"

#include <optional>
#include <string>

#include "game/global.hpp"
#include "game/quests.hpp"
#include "game/screen.hpp"
#include "game/travel.hpp"

namespace nubra {

namespace {
constexpr double kCentreX = 90;
constexpr int kGlyph = 8;  // the device font's cell
}  // namespace

QuestCard::QuestCard(engine::Node& root, Global& global, const Layout& layout) : global_(global), layout_(layout) {
    // One frame per quest kind, in the quests table's order.
    const int kinds = int(global.table("quests").size());
    kind_ = &root.add<engine::Sprite>("res/object/quest_kinds.png", kinds > 0 ? kinds : 1, 1);
    kind_->name = "kind";
    kind_->x = layout.kind_x;
    kind_->y = layout.kind_y;

    rank_ = &root.add<engine::Label>();
    rank_->name = "rank";
    rank_->color = kInk;
    rank_->x = layout.rank_x;
    rank_->y = layout.rank_y;
    rank_->visible = layout.rank;

    target_ = &root.add<NarrowLabel>();
    target_->name = "target";
    target_->color = kInk;
    target_->max_chars = 24;
    target_->y = layout.target_y;

    position_ = &root.add<engine::Label>();
    position_->name = "position";
    position_->color = kInk;
    position_->y = layout.position_y;

    arrows_ = std::make_unique<ListArrows>(root);
}

void QuestCard::show(const Value& quest, int64_t index, int64_t count) {
    const int64_t id = quest["ID"].i();
    // A kind number outside the sheet hides the picture; with 5 frames, 0 to 4 are drawn and -1 or
    // 5 is not.
    kind_->visible = id >= 0 && id < kind_->hframes;
    if (kind_->visible) kind_->frame = int(id);

    rank_->visible = layout_.rank;
    rank_->text = std::to_string(quest["Rank"].i());

    // A kind the game does not know leaves the line as it was.
    if (std::optional<std::string> t = quests::target_text(global_, quest)) target_->text = *t;
    target_->visible = true;
    target_->centre_on(kCentreX);

    position_->visible = true;
    position_->text = std::to_string(index + 1) + "/" + std::to_string(count);
    // Half the text's width is taken from the centre: "10/10" has 5 characters, 40 wide, so x is
    // 70.
    position_->x = kCentreX - kGlyph / 2.0 * double(position_->text.size());

    arrows_->show(index, count);
}

void QuestCard::show_empty(const char* note) {
    kind_->visible = false;
    rank_->visible = false;
    position_->visible = false;
    target_->visible = true;
    target_->text = note;
    target_->centre_on(kCentreX);
    arrows_->show(0, 1);
}

}  // namespace nubra
