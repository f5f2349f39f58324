// The inventory screen: the filled stacks of the stock or the pouch, one at a
// time, handed on to whoever opened it. Its opener (the name left in
// global.Screen) chooses the list, the entry beep and what accept and cancel do:
// the home item menus, the shop's selling and the outing item menus.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/screen.hpp"
#include "scenes/home/list_marker.hpp"

namespace nubra {

class Inventory : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void show_stack();
    void accept();
    void cancel();
    std::string_view collection() const;
    int64_t shown_slot() const { return slots_[size_t(global.Select)]; }
    int64_t shown_item() const;
    void outing_use(std::string_view stem);
    void outing_hold(std::string_view screen, std::string_view stem);
    void sell();

    std::string mode_;            // the name written on entry; chooses accept and cancel
    bool pouch_ = false;          // the list shown: the pouch, else the stock
    std::vector<int64_t> slots_;  // filled slots of the list, ascending
    engine::Sprite* item_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* count_ = nullptr;
    engine::Label* uses_caption_ = nullptr;
    engine::Label* uses_ = nullptr;
    ListMarker marker_;
};

}  // namespace nubra
