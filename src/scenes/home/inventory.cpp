#include "scenes/home/inventory.hpp"

#include <utility>

#include "core/console.hpp"
#include "game/global_ops.hpp"
#include "game/items.hpp"

namespace nubra {

namespace {

enum class Beep { Accept, Cancel, Pickup };

// Who opens the inventory: the list it shows, the entry beep and the name it
// goes on as.
struct Opener {
    std::string_view opener;
    bool pouch;
    Beep beep;
    std::string_view mode;
};
constexpr Opener kOpeners[] = {
    {label::kInventoryStock, false, Beep::Accept, label::kInventoryStock},
    {label::kInventoryPouch, true, Beep::Accept, label::kInventoryPouch},
    {label::kStockMenu, false, Beep::Cancel, label::kInventoryStock},
    {label::kPouchMenu, true, Beep::Cancel, label::kInventoryPouch},
    {label::kStockOk, false, Beep::Pickup, label::kInventoryStock},
    {label::kPouchOk, true, Beep::Pickup, label::kInventoryPouch},
    {label::kHomeShop, false, Beep::Accept, label::kHomeShop},
    {label::kVentureItemmenu, true, Beep::Accept, label::kVentureItemmenu},
    {label::kVentureHeld, true, Beep::Accept, label::kVentureHeld},
    {label::kMeleeItemmenu, true, Beep::Accept, label::kMeleeItemmenu},
    {label::kMeleeHeld, true, Beep::Accept, label::kMeleeHeld},
};

// Where the stack is drawn: the picture in the background's box, its name and
// count beside it, the uses under them.
constexpr double kItemX = 27, kItemY = 43;
constexpr double kTextX = 48;
constexpr int kTextWidth = 124;

// Breaks a name between words into lines of at most `cols` characters (a word
// longer than a line is left to the label's own wrapping).
std::string word_wrap(const std::string& text, size_t cols) {
    std::string out, line;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        if (!line.empty() && line.size() + 1 + word.size() > cols) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return out + line;
}

}  // namespace

void Inventory::enter() {
    const Opener* opener = nullptr;
    for (const Opener& o : kOpeners)
        if (global.Screen == o.opener) opener = &o;
    if (!opener) {
        console().err("The inventory was opened from \"" + global.Screen +
                      "\", which it does not serve; showing the stock");
        opener = &kOpeners[0];
    } else if (opener->beep == Beep::Accept) {
        shell.beeper_accept();
    } else if (opener->beep == Beep::Cancel) {
        shell.beeper_cancel();
    } else {
        shell.beeper_pickup();
    }
    mode_ = std::string(opener->mode);
    pouch_ = opener->pouch;
    enter_as(mode_);
    if (pouch_)
        global.pouch_filled();
    else
        global.inventory_filled();
    for (const Value& s : global.Selected[0].list()) slots_.push_back(s.i());

    show_picture(pouch_ ? "res/screen/select_pouch.png" : "res/screen/select_item.png", 1);
    item_ = &root().add<engine::Sprite>();
    item_->name = "Item";
    item_->hframes = 3;
    item_->centered = true;
    item_->x = kItemX;
    item_->y = kItemY;
    name_ = &text("", kTextX, 30);
    name_->name = "Name";
    name_->width = kTextWidth;
    count_ = &text("", kTextX + 32, 53);
    count_->name = "Count";
    uses_caption_ = &text("Uses left:", 22, 79);
    uses_caption_->name = "UsesCaption";
    uses_ = &text("", 110, 79);
    uses_->name = "Uses";
    marker_.build(root(), 168, 112);

    if (slots_.empty())
        console().err(std::string("The inventory has no stack to show in the ") + std::string(collection()));
    show_stack();
}

std::string_view Inventory::collection() const { return pouch_ ? items::kPouch : items::kStock; }

int64_t Inventory::shown_item() const { return ops::stack_item(items::stack_at(global, shown_slot(), collection())); }

void Inventory::show_stack() {
    const int64_t n = int64_t(slots_.size());
    marker_.show(global.Select, n);
    if (n == 0) {
        item_->visible = false;
        name_->text = "Nothing here";
        count_->text = "";
        uses_caption_->visible = uses_->visible = false;
        return;
    }
    const Value st = items::stack_at(global, shown_slot(), collection());
    const int64_t item = ops::stack_item(st);
    const Table& table = global.table("items");
    item_->visible = true;
    item_->texture = "res/object/item/item_" + std::to_string(item) + ".png";
    item_->frame = 0;
    name_->text = table.has_row(item) ? word_wrap(table.cell(item, "Label").s(), kTextWidth / 8) : "?";
    count_->text = std::to_string(ops::stack_count(st));
    const int64_t uses = ops::stack_uses(st);
    uses_caption_->visible = uses_->visible = uses > 1;
    uses_->text = std::to_string(uses);
}

void Inventory::input(const engine::InputEvent& ev) {
    using engine::Action;
    const int64_t last = int64_t(slots_.size()) - 1;
    if (ev.pressed(Action::Left)) {
        if (global.Select <= 0) return shell.beeper_cancel();
        --global.Select;
        show_stack();
        shell.beeper_select();
    } else if (ev.pressed(Action::Right)) {
        if (global.Select >= last) return shell.beeper_cancel();
        ++global.Select;
        show_stack();
        shell.beeper_select();
    } else if (ev.pressed(Action::Accept)) {
        accept();
    } else if (ev.pressed(Action::Cancel)) {
        cancel();
    }
}

void Inventory::accept() {
    if (slots_.empty()) return shell.beeper_cancel();
    global.Selected[1] = Value(shown_slot());
    if (mode_ == label::kInventoryStock) {
        go(stem::kStockMenu);
    } else if (mode_ == label::kInventoryPouch) {
        go(stem::kPouchMenu);
    } else if (mode_ == label::kVentureItemmenu) {
        outing_use(stem::kVentureUseitem);
    } else if (mode_ == label::kMeleeItemmenu) {
        outing_use(stem::kMeleeUseitem);
    } else if (mode_ == label::kVentureHeld) {
        outing_hold(label::kVentureUseitem, stem::kVentureItemmenu);
    } else if (mode_ == label::kMeleeHeld) {
        outing_hold(label::kMeleeUseitem, stem::kMeleeItemmenu);
    } else if (mode_ == label::kHomeShop) {
        sell();
    }
}

// The leader eats or uses the shown pouch item.
void Inventory::outing_use(std::string_view stem) {
    const int64_t item = shown_item();
    console().out(std::to_string(item));
    if (!items::outing_usable(global, item)) return shell.beeper_cancel();
    global.Selected[1] = Value(item);
    global.use_item(shown_slot(), items::kPouch);
    go(stem);
}

// The leader takes one unit of the shown pouch stack to hold.
void Inventory::outing_hold(std::string_view screen, std::string_view stem) {
    console().out(std::to_string(shown_item()));
    const Value& leader = std::as_const(global.TempData)["Party"]["Leader"];
    if (!leader.is_dict()) {
        console().err("No outing leader to hold an item");
        return shell.beeper_cancel();
    }
    std::optional<Value> held = items::give_one(global, leader["HeldItem"], shown_slot(), items::kPouch);
    if (!held) return shell.beeper_cancel();
    global.TempData["Party"]["Leader"]["HeldItem"] = std::move(*held);
    global.Screen = screen;
    go(stem);
}

// A whole first unit sells as it is; a partly used one only with whole units behind it.
void Inventory::sell() {
    const std::string mark = items::sale_mark(global, shown_slot());
    if (mark.empty()) return shell.beeper_cancel();
    global.Selected[0] = Value(shown_slot());
    global.Selected[1] = Value(shown_item());
    global.Selected[2] = Value(mark);
    go(stem::kShopSell);
}

void Inventory::cancel() {
    if (mode_ == label::kVentureItemmenu || mode_ == label::kVentureHeld) {
        global.Screen = label::kVentureUseitem;
        go(stem::kVentureItemmenu);
    } else if (mode_ == label::kMeleeItemmenu || mode_ == label::kMeleeHeld) {
        global.Screen = label::kMeleeUseitem;
        go(stem::kMeleeItemmenu);
    } else if (mode_ == label::kHomeShop) {
        go(stem::kHomeShop);
    } else {
        global.Screen = label::kInventory;
        go(stem::kGearItem);
    }
}

}  // namespace nubra
