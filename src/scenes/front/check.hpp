// The device information page: region, revision, update and user token.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class Check : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    // A value as plain text: texts as they are, numbers without quotes or padding.
    static std::string plain(const Value& v);
};

}  // namespace nubra
