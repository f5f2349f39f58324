// What the two evolution choices share: the one or two species the active
// creature may become, drawn in its own form and gender, and a selector moved
// with left and right. Accept hands the target under the selector to the
// question; with no target it is refused.
#pragma once

#include <optional>
#include <string_view>

#include "game/evolution.hpp"
#include "game/screen.hpp"

namespace nubra {

class EvolveChoice : public Screen {
public:
    using Screen::Screen;
    void input(const engine::InputEvent& ev) override;

protected:
    // Builds the content, hidden until `show` (the targets computed by then).
    void build(const char* selector_picture);
    void show(std::optional<evolution::Targets> targets);
    // The active creature's species, or -1.
    int64_t species();
    // Where accept and cancel go.
    virtual std::string_view question() const = 0;
    virtual void back() = 0;

private:
    Figure& option(const char* name, double x);
    engine::Node* content_ = nullptr;
    engine::Sprite* selector_ = nullptr;
    Figure *option_ = nullptr, *option1_ = nullptr, *option2_ = nullptr;
    std::optional<evolution::Targets> targets_;
    bool shown_ = false;
};

}  // namespace nubra
