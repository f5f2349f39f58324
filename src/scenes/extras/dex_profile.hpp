// A species' profile from the creature index, in five pages: its portrait in
// both genders with its types, its weakness, its resistance, its base values and
// its habitats. The species comes in Selected[0]; the index's caller stays in
// global.Screen. The portrait shows on the plain sheets, the other pages on the
// skin's.
#pragma once

#include <array>
#include <string>

#include "game/screen.hpp"

namespace nubra {

class DexProfile : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    static constexpr int kPages = 5;
    // The second habitat as shown: "-" when it is the first one again.
    static std::string second_habitat(const Value& biome1, const Value& biome2);

private:
    void fill();
    void page_switch();
    engine::Label& page_text(int page, const std::string& s, double x, double y);
    engine::Sprite& page_sprite(int page, const std::string& texture, int hframes, double x, double y);

    std::array<engine::Node*, kPages> pages_{};
};

}  // namespace nubra
