#include "scenes/outing/outing_finish.hpp"

#include "game/pictures.hpp"

namespace nubra {

void OutingFinish::show_team(bool with_partner) {
    show_picture("res/screen/outing_finish.png", 4);
    picture->name = "Outcome";
    picture->visible = false;
    auto member = [&](const Value& m, double x, const char* name) {
        const std::string path = species_sheet(m["Species"].i(), m["Form"].i());
        auto& s = root().add<engine::Sprite>(path, 16, 2);
        s.name = name;
        s.centered = true;
        s.x = x;
        s.y = kGroundY;
        Member out{&s, m["Gender"].i()};
        pose(out, 0);
        return out;
    };
    Ref party = global.temp()["Party"];
    leader_ = member(party["Leader"], with_partner ? kLeaderX : (kLeaderX + kPartnerX) / 2, "Leader");
    partner_ = member(party["Partner"], kPartnerX, "Partner");
    partner_.sprite->visible = with_partner;
}

void OutingFinish::pose(const Member& m, int n) { m.sprite->frame = n + 16 * int(m.gender == 1); }

void OutingFinish::both(int n) {
    pose(leader_, n);
    pose(partner_, n);
}

void OutingFinish::celebrate(int frame, int first, int last, bool leader_alone, int rank_ups) {
    auto s = sequence();
    if (frame >= 0) {
        picture->frame = frame;
        picture->visible = true;
        s.then([this, first] { both(first); })
            .wait(.5)
            .then([this] { both(0); })
            .wait(.5)
            .then([this, last, leader_alone] {
                if (leader_alone)
                    pose(leader_, last);
                else
                    both(last);
            })
            .wait(1);
    }
    if (rank_ups > 0) {
        s.then([this] {
             picture->frame = 3;
             picture->visible = true;
             both(2);
         })
            .wait(.5)
            .then([this] { both(0); })
            .wait(.5)
            .then([this] { both(2); })
            .wait(1);
    }
    if (frame < 0 && rank_ups <= 0) s.wait(1);
    s.then([this] { leave(); }).start();
}

void OutingFinish::leave() {
    global.clear_temp();
    go(stem::kHome);
}

}  // namespace nubra
