// The gender sign as the player sees it: every screen that shows a creature's
// gender draws the female sign for gender 0 and the male sign for gender 1, on the
// built pictures. The signs are told apart by their shape (the female stands on a
// cross, the male's arrow points to the upper right), not by a frame number.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/random.hpp"
#include "engine/png.hpp"
#include "support/scripted.hpp"
#include "support/world.hpp"

namespace nubra {
namespace {

constexpr int kSign = 8;  // a sign's frame is 8 x 8

const char* sign_name(int64_t gender) { return gender == 0 ? "the female sign" : "the male sign"; }

// The sign in frame `f` of gender.png, by its shape: the male's arrow head fills
// the top row's right end; the female's cross reaches the bottom row.
std::optional<int64_t> gender_drawn(const engine::Image& signs, int f) {
    auto ink = [&](int x, int y) { return signs.at(f * kSign + x, y).a == 255; };
    bool foot = false;
    for (int x = 0; x < kSign; ++x) foot = foot || ink(x, kSign - 1);
    const bool arrow = ink(kSign - 1, 0) || ink(kSign - 2, 0);
    if (foot && !arrow) return 0;
    if (arrow && !foot) return 1;
    return std::nullopt;
}

// Whether the device shows frame `f` of the signs at (x, y): every solid pixel of
// the frame is there as drawn.
bool shows(const engine::Image& device, int x, int y, const engine::Image& signs, int f) {
    for (int j = 0; j < kSign; ++j)
        for (int i = 0; i < kSign; ++i) {
            const engine::Rgba& s = signs.at(f * kSign + i, j);
            if (s.a == 255 && !(device.at(x + i, y + j) == s)) return false;
        }
    return true;
}

// A device on the built tree whose screens are entered directly.
class SignWorld : public test::PlayWorld {
public:
    SignWorld() : PlayWorld(test::fixture_world()) {
        GameOptions o;
        o.res_root = test::built_res();
        o.user_dir = user_dir();
        make_game(o);
        start();
        species = global().table("starters").cell(0, "ID").i();
    }
    // Where the node is drawn on the device.
    static std::pair<int, int> on_device(const engine::Node& n) {
        double x = engine::kScreenRect.x, y = engine::kScreenRect.y;
        for (const engine::Node* p = &n; p; p = p->parent()) x += p->x, y += p->y;
        return {int(x), int(y)};
    }
    void offer_tray(int64_t gender) {
        Ref tray = N()["Tray"]["Adopt"];
        tray["Species"].set(Value(List{species, species, species, species, species}));
        tray["Gender"].set(Value(List{gender, gender, gender, gender, gender}));
        tray["Form"].set(Value(List{1, 1, 1, 1, 1}));
    }
    int64_t species = 0;
};

struct SignCase {
    const char* screen;
    const char* sign_node;
    // Puts a creature of the gender where the screen reads it and opens the screen.
    std::function<void(SignWorld&, int64_t gender)> open;
};

const SignCase kScreens[] = {
    {"profile", "Gender",
     [](SignWorld& w, int64_t gender) {
         w.put_well(1, w.species, true)["Core"]["Gender"].set(Value(gender));
         w.global().Selected[0] = Value(1);
         w.enter(stem::kInfoProfile, label::kInfo);
     }},
    {"adoption tray", "gender",
     [](SignWorld& w, int64_t gender) {
         w.offer_tray(gender);
         w.enter(stem::kStoreAdopt, label::kSpecialStore);
     }},
    {"hatchling", "Gender",
     [](SignWorld& w, int64_t gender) {
         w.N()["Carton"][1]["ID"].set(Value(w.species));
         w.global().Selected[0] = Value(1);
         rng().push(gender);
         rng().push(0);  // colour
         w.enter(stem::kNicknameGame, label::kCartonMenu);
     }},
    {"naming an adoptee", "Gender",
     [](SignWorld& w, int64_t gender) {
         w.offer_tray(gender);
         w.global().Selected[0] = Value(2);
         w.enter(stem::kNicknameGame, label::kAdoptMenu);
     }},
    {"encounter splash", "Gender",
     [](SignWorld& w, int64_t gender) {
         w.global().temp_venture();
         Value& enc = w.global().TempData["Encounter"];
         enc["Species"] = w.species;
         enc["Gender"] = gender;
         enc["Form"] = 1;
         enc["Alt"] = 0;
         w.enter(stem::kVentureEncounter, label::kVenture);
     }},
    {"quest client", "gender",
     [](SignWorld& w, int64_t gender) {
         Value quest = Global::empty_quest();
         quest["ID"] = 3;
         quest["Location"] = 1;
         quest["Lapse"] = 2;
         quest["Faction"] = 1;
         quest["Client"] = w.species;
         quest["ClientGender"] = gender;
         w.N()["Quests"][1].set(quest);
         w.global().Selected[0] = Value(1);
         w.enter(stem::kQuestStatus, label::kQuestList);
         w.presses({engine::Action::Down, engine::Action::Down});  // the client's page
     }},
};

TEST(GenderSign, EveryScreenDrawsTheFemaleSignForGenderZeroAndTheMaleForOne) {
    NUBRA_SKIP_WITHOUT_BUILT_RES();
    std::string err;
    const std::optional<engine::Image> signs =
        engine::png_load((test::built_res() / "res/screen/gender.png").string(), &err);
    ASSERT_TRUE(signs) << err;
    ASSERT_EQ(signs->w, 2 * kSign);
    // The frame of each sign, found by its shape.
    int frame_of[2] = {-1, -1};
    for (int f = 0; f < 2; ++f)
        if (std::optional<int64_t> g = gender_drawn(*signs, f)) frame_of[*g] = f;
    ASSERT_NE(frame_of[0], -1) << "gender.png holds no female sign";
    ASSERT_NE(frame_of[1], -1) << "gender.png holds no male sign";

    for (const SignCase& c : kScreens)
        for (int64_t gender : {0, 1}) {
            SCOPED_TRACE(std::string(c.screen) + ", a creature of gender " + std::to_string(gender));
            SignWorld w;
            c.open(w, gender);
            const engine::Sprite* sign = w.node<engine::Sprite>(c.sign_node);
            ASSERT_NE(sign, nullptr);
            const auto [x, y] = SignWorld::on_device(*sign);
            const engine::Image& device = w.game->engine.render();
            EXPECT_TRUE(shows(device, x, y, *signs, frame_of[gender])) << sign_name(gender) << " is not shown";
            EXPECT_FALSE(shows(device, x, y, *signs, frame_of[1 - gender])) << sign_name(1 - gender) << " is shown";
        }
}

}  // namespace
}  // namespace nubra
