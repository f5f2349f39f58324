// A party creature's profile in eight pages, for the slot in Selected[0]: its
// portrait and types, age and dates, its needs as bars, level and experience,
// species and personality. It keeps its opener's name in global.Screen and
// goes back by it.
#pragma once

#include "scenes/info/info_pages.hpp"

namespace nubra {

class InfoProfile : public InfoPages {
public:
    using InfoPages::InfoPages;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    // Where cancel goes by the opener's name.
    static const Caller kCallers[];

    void build(int64_t slot);
    void turn_page();
};

}  // namespace nubra
