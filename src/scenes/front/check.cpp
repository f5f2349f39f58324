/*
 * Shows four device values as captioned lines, converted to text by plain once on entry. Cancel,
 * back to the setup menu, is the only input it answers.
 */
#include "scenes/front/check.hpp"

#include <charconv>

namespace nubra {

std::string Check::plain(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Text: return v.s();
        case Value::Kind::Int: return std::to_string(v.i());
        case Value::Kind::Real: {
            char buf[32];
            // to_chars writes the shortest digits that read back as the same number, so 0.1 shows
            // as "0.1" where std::to_string gives "0.100000". It adds no terminating zero, hence
            // the string built from both ends.
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v.r());
            return ec == std::errc() ? std::string(buf, end) : std::string();
        }
        case Value::Kind::Flag: return v.b() ? "true" : "false";
        default: return "";
    }
}

void Check::enter() {
    shell.beeper_accept();
    enter_as(label::kCheck);
    show_picture("res/screen/setup_check.png", 1);
    const Device device(global);
    const std::pair<const char*, std::string> rows[] = {
        {"REGION", plain(device.region())},
        {"REVISION", plain(device.revision())},
        {"UPDATE", plain(device.update())},
        {"TOKEN", plain(Device(global).user_token().get())},
    };
    // Rows are 16 apart, at 40, 56, 72 and 88.
    double y = 40;
    for (const auto& [caption, value] : rows) {
        text(caption, 12, y);
        text(value, 84, y).name = caption;
        y += 16;
    }
}

void Check::input(const engine::InputEvent& ev) {
    if (ev.pressed(engine::Action::Cancel)) go(stem::kSetup);
}

}  // namespace nubra
