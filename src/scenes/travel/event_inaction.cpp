#include "scenes/travel/event_inaction.hpp"

#include <vector>

#include "game/pictures.hpp"
#include "game/team.hpp"

namespace nubra {

namespace {
constexpr double kLeftX = 57, kRightX = 116, kCentreX = 86, kCreatureY = 56;
constexpr double kShakeSeconds = 0.5, kLastSeconds = 1.0;
constexpr int kShakes = 2;
}  // namespace

void EventInaction::enter() {
    shell.beeper_cancel();
    show_picture("res/screen/world_inaction.png", 1);
    std::string subject = global.selected()[0].s();
    if (subject != "leader" && subject != "partner" && subject != "both") subject = "solo";
    Ref party = global.temp()["Party"];
    const Value& leader = party["Leader"];
    const Value& partner = party["Partner"];

    auto line = [&](const std::string& s, double y, const char* name) {
        text(s, 90 - 4.0 * double(s.size()), y).name = name;
    };
    line(team::refusal_who(subject, leader["Gender"].i(), partner["Gender"].i()), 92, "who");
    line(team::refusal_what(global.selected()[1].s()), 106, "what");

    auto creature = [&](const Value& m, double x, int pose, const char* name) {
        auto& s = root().add<engine::Sprite>(species_sheet(m["Species"].i(), m["Form"].i()), 16, 2);
        s.name = name;
        s.centered = true;
        s.x = x;
        s.y = kCreatureY;
        s.frame = pose + 16 * (m["Gender"].i() == 1 ? 1 : 0);
        return &s;
    };
    // Who shakes: the one (or two) who cannot go. The left one faces right.
    std::vector<engine::Sprite*> shaking;
    if (subject == "solo") {
        shaking.push_back(creature(leader, kCentreX, 7, "leader"));
    } else {
        engine::Sprite* l = creature(leader, kLeftX, subject == "partner" ? 6 : 7, "leader");
        engine::Sprite* p = creature(partner, kRightX, subject == "leader" ? 6 : 7, "partner");
        l->flip_h = true;
        if (subject != "partner") shaking.push_back(l);
        if (subject != "leader") shaking.push_back(p);
    }
    auto shake = [shaking] {
        for (engine::Sprite* s : shaking) s->flip_h = !s->flip_h;
    };
    auto seq = sequence();
    for (int i = 0; i < kShakes; ++i) seq.wait(kShakeSeconds).then(shake).wait(kShakeSeconds).then(shake);
    seq.wait(kLastSeconds).then([this] {
        global.Screen = label::kWorldReady;
        global.clear_temp();
        go(stem::kTravelWorld);
    });
    seq.start();
}

}  // namespace nubra
