/*
 * Stages a refused departure as a timed scene that needs no input. HandOff tells who was refused
 * and over what, and the outing supplies the creatures' looks. From these enter builds the text
 * and figures, then starts a sequence that shakes the refused ones, clears the temporary record
 * and returns to the world map.
 */
#include "scenes/travel/event_inaction.hpp"

#include <vector>

#include "game/outing_view.hpp"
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
    const HandOff hand(global);
    std::string subject = hand.refused_by().s();
    // Any other value, an empty one included, counts as a lone leader.
    if (subject != "leader" && subject != "partner" && subject != "both") subject = "solo";
    const OutingView outing(global);
    const Look leader = Look::of(outing.leader());
    const Look partner = Look::of(outing.partner());

    auto line = [&](const std::string& s, double y, const char* name) {
        // Centres the line on x 90 by moving it 4 left for each character: 10 characters start at
        // 50.
        text(s, 90 - 4.0 * double(s.size()), y).name = name;
    };
    line(team::refusal_who(subject, leader.gender, partner.gender), 92, "who");
    line(team::refusal_what(hand.refused_over().s()), 106, "what");

    auto creature = [&](const Look& look, double x, int pose, const char* name) {
        auto& s = root().add<Figure>(look, pose);
        s.name = name;
        s.centered = true;
        s.x = x;
        s.y = kCreatureY;
        return &s;
    };
    // Who shakes: the one (or two) who cannot go. The left one faces right.
    std::vector<engine::Sprite*> shaking;
    if (subject == "solo") {
        shaking.push_back(creature(leader, kCentreX, 7, "leader"));
    } else {
        // Pose 7 marks a creature that is refused and 6 its companion; with "both", each takes 7.
        engine::Sprite* l = creature(leader, kLeftX, subject == "partner" ? 6 : 7, "leader");
        engine::Sprite* p = creature(partner, kRightX, subject == "leader" ? 6 : 7, "partner");
        l->flip_h = true;
        if (subject != "partner") shaking.push_back(l);
        if (subject != "leader") shaking.push_back(p);
    }
    // The list is copied into the closure because the steps run after enter has returned.
    auto shake = [shaking] {
        for (engine::Sprite* s : shaking) s->flip_h = !s->flip_h;
    };
    auto seq = sequence();
    // Each round flips twice, so after 2 rounds, or 2 seconds, everyone faces as at the start. The
    // last wait brings the whole scene to 3 seconds.
    for (int i = 0; i < kShakes; ++i) seq.wait(kShakeSeconds).then(shake).wait(kShakeSeconds).then(shake);
    seq.wait(kLastSeconds).then([this] {
        global.Screen = label::kWorldReady;
        global.clear_temp();
        go(stem::kTravelWorld);
    });
    seq.start();
}

}  // namespace nubra
