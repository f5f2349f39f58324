#include "scenes/menus.hpp"

#include "core/console.hpp"
#include "game/items.hpp"
#include "game/quests.hpp"

namespace nubra {

namespace {

bool holds_a_quest(Game& g) { return quests::any_taken(g.global); }

bool never(Game&) { return false; }

// Takes the board's offer in Selected[0] into the lowest free slot.
bool take_offer(Game& g) {
    Ref n = g.global.selected()[0];
    return n.is_number() && quests::accept_offer(g.global, n.i()) != 0;
}

// The quest slot the list handed over, or 0.
int64_t chosen_slot(Game& g) {
    Ref s = g.global.selected()[0];
    if (s.is_number() && s.i() >= 1 && s.i() <= quests::kSlots) return s.i();
    console().err("The quest menu was given no quest slot (1 to 5)");
    return 0;
}

// Sets out on the quest's venture, or hands over its item at once.
bool quest_go(Game& g) {
    const int64_t slot = chosen_slot(g);
    if (slot == 0) return false;
    if (quests::held(g.global, slot)["ID"].i() == quests::kDelivery) {
        if (quests::deliver(g.global, slot) == 0) return false;
        g.engine.change_scene(std::string(stem::kQuestFinish));
        return true;
    }
    // The choice of leader reads the quest list's name as the quest's venture.
    if (!quests::start_venture(g.global, slot)) return false;
    g.engine.change_scene(std::string(stem::kSoloduo));
    return true;
}

// Gives up the quest at once, without a question.
bool abandon(Game& g) {
    quests::delete_quest(g.global);
    return true;
}

// Selling needs a filled stock slot; the inventory lists them.
bool stock_to_sell(Game& g) {
    items::inventory_filled(g.global);
    return !g.global.selected()[0].list().empty();
}

}  // namespace

const MenuTable& town_menus() {
    static const MenuTable table = {
        // Quests from the play menu: the player's quests (when one is held), the
        // board, and a third entry that leads nowhere.
        {
            .stem = stem::kPlayQuest,
            .name = label::kPlayQuest,
            .picture = "res/screen/play_quest.png",
            .entries = 3,
            .beeps = {.accept = {label::kPlay}, .cancel = {label::kQuestList}},
            .accept = {{.to = stem::kQuestList, .guard = holds_a_quest}, {.to = stem::kHubQuest}, {.guard = never}},
            .cancel = {.to = stem::kPlay},
        },
        // Take the board's offer or leave it; the board comes back either way.
        {
            .stem = stem::kQuestAccept,
            .name = label::kQuestAccept,
            .picture = "res/screen/quest_accept.png",
            .entries = 2,
            .beeps = {.otherwise = Beep::Accept},
            .accept = {{.to = stem::kHubQuest, .name = label::kQuestOk, .act = take_offer},
                       {.to = stem::kHubQuest, .name = label::kQuestAccept}},
            .cancel = {.to = stem::kHubQuest, .name = label::kQuestAccept},
        },
        // One held quest (its slot in Selected[0]): set out or deliver, abandon,
        // read its status. The quest list's name stays for the team selection.
        {
            .stem = stem::kQuestMenu,
            .name = label::kQuestList,
            .picture = "res/screen/quest_menu.png",
            .entries = 3,
            .beeps = {.cancel = {label::kQuestStatus}, .otherwise = Beep::Accept},
            .accept = {{.act = quest_go}, {.to = stem::kPlayQuest, .act = abandon}, {.to = stem::kQuestStatus}},
            .cancel = {.to = stem::kQuestList, .name = label::kQuestMenu},
        },
        // The village shop: buy, refill the care supplies, sell from the stock.
        {
            .stem = stem::kHomeShop,
            .name = label::kHomeShop,
            .picture = "res/screen/home_shop.png",
            .entries = 3,
            .beeps = {.accept = {label::kTravelHome},
                      .cancel = {label::kRefillMenu, label::kShopItem},
                      .pickup = {label::kShopSell}},
            .accept = {{.to = stem::kShopItem},
                       {.to = stem::kRefillMenu},
                       {.to = stem::kInventory, .act = stock_to_sell}},
            .cancel = {.to = stem::kTravelHome},
        },
    };
    return table;
}

}  // namespace nubra
