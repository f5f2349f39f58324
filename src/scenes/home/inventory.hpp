// The inventory screen: the filled stacks of the stock or the pouch, one at a
// time, handed on to whoever opened it. Its caller (the name left in
// global.Screen) chooses the list, the entry beep and what accept and cancel do:
// the home item menus, the shop's selling and the outing item menus.
#pragma once

#include <memory>

#include <string>
#include <string_view>
#include <vector>

#include "game/item_heading.hpp"
#include "game/list_arrows.hpp"
#include "game/screen.hpp"

namespace nubra {

class Inventory : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    enum class Beep { None, Accept, Cancel, Pickup };
    // Who opens the screen: the list it shows, the entry beep, the name it goes on as.
    struct Caller {
        std::string_view caller;
        bool pouch;  // the list shown: the pouch, else the stock
        Beep beep;
        std::string_view mode;  // written on entry
    };
    static const Caller kCallers[];
    // Where a switch goes: the name written first (empty keeps it) and the stem.
    struct Go {
        std::string_view name;
        std::string_view to;
    };
    // What accept and cancel do in each mode.
    struct Mode {
        std::string_view mode;
        void (Inventory::*accept)();
        Go on_accept;
        Go back;
    };
    static const Mode kModes[];

    void show_stack();
    std::string_view collection() const;
    int64_t shown_slot() const { return slots_[size_t(global.Select)]; }
    int64_t shown_item() const;
    void switch_to(const Go& go);
    // Accept by caller.
    void open_menu();
    void outing_use();
    void outing_hold();
    void sell();

    const Caller* caller_ = nullptr;
    const Mode* mode_ = nullptr;
    std::vector<int64_t> slots_;  // filled slots of the list, ascending
    std::unique_ptr<ItemHeading> heading_;
    engine::Label* count_ = nullptr;
    std::unique_ptr<ListPlace> marker_;
};

}  // namespace nubra
