#include "creature.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "creature_build.hpp"
#include "palette.hpp"

namespace nubra::assetgen {

const std::array<const char*, kPoseCount>& pose_names() {
    static const std::array<const char*, kPoseCount> names = {
        "idle",      "walk",   "joy",   "eat",    "upset", "pleased", "unbothered",  "sad",
        "surprised", "fierce", "ready", "strike", "blast", "dizzy",   "knocked out", "eyes shut"};
    return names;
}

using namespace figure;

namespace figure {

// Each pose as offsets from standing still, in the order of pose_names().
Posture posture_of(int pose) {
    static const Posture kPoses[kPoseCount] = {
        // 0 idle
        {},
        // 1 walk, a real step: legs apart, the body up a pixel, the head bobbing.
        {.dy = -1.0, .head_dy = -0.4, .stride = 1, .arms = 0.15, .tail = 0.35},
        // 2 joy
        {.dy = -3,
         .squash = 1.06,
         .arms = 1,
         .tail = 1,
         .ears = 1,
         .eyes = EyeStyle::Happy,
         .mouth = MouthStyle::Grin,
         .extras = kSparkle},
        // 3 eat
        {.lean = -0.06,
         .head_dy = 2.2,
         .arms = 0.3,
         .tail = 0.4,
         .eat = 1,
         .eyes = EyeStyle::Happy,
         .mouth = MouthStyle::Chew,
         .extras = kFood},
        // 4 upset
        {.head_tilt = 0.12,
         .arms = -0.5,
         .tail = -0.3,
         .ears = -0.6,
         .eyes = EyeStyle::Squeeze,
         .mouth = MouthStyle::Frown,
         .extras = kSweat},
        // 5 pleased: a little lean in, head tilted, smiling eyes.
        {.lean = -0.05,
         .head_tilt = 0.08,
         .tail = 0.6,
         .ears = 0.3,
         .eyes = EyeStyle::Happy,
         .mouth = MouthStyle::Smile,
         .extras = kBlush},
        // 6 unbothered: leaning back a little, eyes half shut.
        {.lean = 0.05, .head_tilt = -0.08, .tail = -0.2, .eyes = EyeStyle::Half, .mouth = MouthStyle::Flat},
        // 7 sad
        {.squash = 0.95,
         .head_dy = 1.8,
         .arms = -1,
         .tail = -1,
         .ears = -1,
         .eyes = EyeStyle::Sad,
         .mouth = MouthStyle::Frown,
         .extras = kTear},
        // 8 surprised
        {.dy = -1.2,
         .squash = 1.08,
         .arms = 0.7,
         .ears = 1,
         .eyes = EyeStyle::Wide,
         .mouth = MouthStyle::O,
         .extras = kExclaim},
        // 9 fierce
        {.lean = -0.1,
         .crouch = 0.45,
         .reach = 0.25,
         .tail = 1,
         .ears = -0.2,
         .eyes = EyeStyle::Angry,
         .mouth = MouthStyle::Grit,
         .extras = kAnger},
        // 10 ready
        {.lean = -0.05,
         .crouch = 0.3,
         .reach = 0.35,
         .tail = 0.5,
         .eyes = EyeStyle::Determined,
         .mouth = MouthStyle::Flat},
        // 11 strike
        {.dx = -2.5,
         .lean = -0.22,
         .stride = 1.3,
         .reach = 1,
         .tail = 0.8,
         .eyes = EyeStyle::Angry,
         .mouth = MouthStyle::Shout,
         .extras = kMotion},
        // 12 blast
        {.lean = 0.08,
         .head_dy = -0.8,
         .arms = 0.4,
         .tail = 0.6,
         .eyes = EyeStyle::Determined,
         .mouth = MouthStyle::Wide,
         .extras = kBlast},
        // 13 dizzy
        {.lean = 0.14,
         .head_tilt = 0.22,
         .arms = -0.3,
         .ears = -0.4,
         .eyes = EyeStyle::Dizzy,
         .mouth = MouthStyle::Wavy,
         .extras = kStars},
        // 14 knocked out
        {.lie = 1, .arms = -1, .tail = -1, .ears = -1, .eyes = EyeStyle::KO, .mouth = MouthStyle::Tongue},
        // 15 eyes shut, curled up asleep: legs folded, head down, a "z" above.
        {.squash = 0.9,
         .head_dy = 1.6,
         .crouch = 1.0,
         .arms = -0.6,
         .tail = -0.6,
         .ears = -0.7,
         .eyes = EyeStyle::Closed,
         .mouth = MouthStyle::None,
         .extras = kZzz},
    };
    // Anything past the table sleeps, as the last pose does.
    return kPoses[pose >= 0 && pose < kPoseCount ? pose : kPoseCount - 1];
}

// The plan's figure, then what any plan carries on top: the family's marks,
// the strike's motion lines and the shadow under a floating one.
void Build::build() {
    switch (g.plan) {
        case Plan::Beast:
            if (g.kind == Kind::Rabbit)
                rabbit();
            else if (is(g.kind, {Kind::Tortoise, Kind::Armadillo, Kind::Turtle}))
                shelled();
            else if (is(g.kind, {Kind::Gecko, Kind::Croc}))
                sprawler();
            else if (g.kind == Kind::Mole)
                mole();
            else
                beast();
            break;
        case Plan::Bird: bird(); break;
        case Plan::Flyer: flyer(); break;
        case Plan::Insect: insect(); break;
        case Plan::Spider: spider(); break;
        case Plan::Crab: crab(); break;
        case Plan::Snail: snail(); break;
        case Plan::Serpent: serpent(); break;
        case Plan::Fish: fish(); break;
        case Plan::Frog: frog(); break;
        case Plan::Upright: upright(false); break;
        case Plan::Lizardfolk: upright(true); break;
        case Plan::Machine: machine(); break;
        case Plan::Golem: golem(); break;
        case Plan::Wraith: wraith(); break;
        case Plan::Alien: alien(); break;
        case Plan::Plant: plant(); break;
        case Plan::Spirit: spirit(); break;
        case Plan::Blob: blob(); break;
        case Plan::Worm: worm(); break;
    }
    gifts();
    family_marks();
    if (ps.extras & kMotion) rig.decal(DecalKind::Motion, {shoulder.x + 9.0, shoulder.y - 3.0});
    if (floating && shadow_w <= 0) shadow_on(16, 6);
    if (shadow_w > 0) {
        // On the ground under the creature, whatever the pose does to the body.
        Affine keep = rig.xf;
        Pt at = pose_xf.apply({shadow_x, kGround});
        rig.xf = Affine{};
        part(Rgba{20, 16, 40, 70}, 99, kGhost | kUnder);
        rig.ellipse(at.x, kGround - 0.4, shadow_w * std::sqrt(std::fabs(pose_xf.a * pose_xf.d)), 1.3);
        rig.xf = keep;
    }
}

}  // namespace figure

namespace {

struct Posed {
    Rig rig;
    Look look;
    Posture ps;
    int eye_kind = 0;
};

Posed pose_creature(const Genome& base, int pose, int gender, int form, bool alt_colours, const Affine& fit) {
    Genome g = base;
    Posture ps = posture_of(std::clamp(pose, 0, kPoseCount - 1));
    if (alt_colours) {
        double turn = 0.28 + 0.2 * double(g.seed % 100) / 100.0;
        g.main = hue_shift(g.main, turn, 1.0, 1.0);
        g.accent = hue_shift(g.accent, turn * 0.8, 1.0, 1.0);
        g.belly = light(g.main, 0.55);
        g.glow = light(hue_shift(g.glow, turn, 1.0, 1.0), 0.1);
    }
    if (gender == 1) {
        g.main = hue_shift(g.main, 0.03, 0.95, 1.04);
        g.accent = light(g.accent, 0.12);
        if (g.pattern == 0) g.pattern = 1;
    }
    double k = 1.04 * g.size;
    int dim = std::clamp(g.info.dimorphism, -2, 2);
    if (gender == 1) k *= 1.0 + 0.035 * dim;
    if (form <= 0) {
        k *= 0.78;
        g.head *= 1.12;
        g.stage = 1;
    } else if (form == 2) {
        // Elder: a little larger, faded colours, white brows, a slight stoop.
        k *= 1.05;
        g.main = hue_shift(g.main, 0, 0.62, 1.06);
        g.accent = hue_shift(g.accent, 0, 0.7, 1.04);
        g.belly = light(g.main, 0.55);
        if (ps.lie == 0) ps.lean += 0.05;
    } else if (form == 3) {
        // Feral: larger, deeper colours, a scar, spines and red eyes.
        k *= 1.08;
        g.main = hue_shift(g.main, 0, 1.15, 0.8);
        g.accent = hue_shift(g.accent, 0, 1.1, 0.85);
        g.belly = light(g.main, 0.4);
        if (g.back == 0) g.back = 1;
    } else if (form >= 4) {
        k *= 1.1;
    }
    Build b(g, ps, gender, form);
    b.horn_scale = ((dim >= 2 && gender == 1) || (dim <= -2 && gender == 0)) ? 0.6 : 1.0;
    b.main = g.main;
    b.accent = g.accent;
    b.belly = g.belly;
    b.dark = shade(g.main, 0.65);
    b.feet = g.pattern == 5 ? g.accent : shade(g.main, 0.08);
    b.horn = luma(g.main) > 150 ? hex(0x8A7460) : hex(0xE8DCC0);
    b.glow = g.glow;

    // The pose's whole-body motion, about the point between the feet.
    Affine body = fit * translate(ps.dx, ps.dy) *
                  about({16, kGround}, rotate(ps.lean) * scaling(k / std::sqrt(ps.squash), k * ps.squash));
    if (ps.lie > 0) {
        // Knocked out: on its side for upright plans, on its back for the rest.
        bool upright = g.plan == Plan::Upright || g.plan == Plan::Lizardfolk || g.plan == Plan::Bird ||
                       g.plan == Plan::Machine || g.plan == Plan::Plant;
        if (upright)
            body = fit * translate(-1, 0) * about({16, kGround - 5.5 * k}, rotate(-kPi / 2)) *
                   about({16, kGround}, scaling(k, k));
        else if (g.plan == Plan::Blob || g.plan == Plan::Wraith || g.plan == Plan::Alien || g.plan == Plan::Spirit ||
                 g.plan == Plan::Golem || g.plan == Plan::Worm || g.plan == Plan::Snail)
            body = fit * about({16, kGround}, scaling(k * 1.15, k * 0.7));
        else
            body = fit * about({16, 20.5}, rotate(kPi * 0.92)) * about({16, kGround}, scaling(k, k));
    }
    b.rig.xf = body;
    b.pose_xf = body;
    b.build();

    // Settle a knocked-out creature on the ground.
    if (ps.lie > 0) {
        double lowest = 0;
        for (const auto& p : b.rig.parts) {
            if (p.flags & kGhost) continue;
            for (const auto& sh : p.shapes) lowest = std::max(lowest, sh.y1);
        }
        Affine shift = translate(0, kGround + 0.3 - lowest);
        // Rebuild with the shift in front of the body motion.
        Build b2(g, ps, gender, form);
        b2.horn_scale = b.horn_scale;
        b2.main = b.main, b2.accent = b.accent, b2.belly = b.belly, b2.dark = b.dark, b2.feet = b.feet,
        b2.horn = b.horn, b2.glow = b.glow;
        b2.rig.xf = shift * body;
        b2.pose_xf = translate(0, 0);
        b2.build();
        b.rig = std::move(b2.rig);
    }

    Look look;
    look.eye = g.eye;
    look.mouth = hex(0x301820);
    look.inner = hex(0xD84860);
    look.white = hex(0xFFFFFF);
    if (g.plan == Plan::Machine && g.variant != 0 && g.variant != 1) {
        look.eye = light(g.glow, 0.3);
        look.mouth = g.glow;
        look.white = hex(0xFFFFFF);
    }
    if (g.plan == Plan::Wraith || g.info.family == "Riftborn") look.white = g.glow;
    if (form == 3 && g.plan != Plan::Machine) look.eye = hex(0x8C1020);
    if (form >= 4 || g.info.family == "Creator") {
        look.glow_outline = true;
        look.outline_glow = form >= 4 ? shade(g.glow, 0.25) : hex(0x8A6010);
    }
    return Posed{std::move(b.rig), look, ps, g.eyes};
}

// The scale and shift that make a creature's standing figure fill its frame
// (a young one less, an elder or a feral one a little more), centred on the
// frame's middle; every pose of it uses the same.
Affine frame_fit(const Genome& g, int gender, int form) {
    Posed p = pose_creature(g, 0, gender, form, false, Affine{});
    double x0 = 1e9, y0 = 1e9, x1 = -1e9;
    for (const auto& part : p.rig.parts) {
        if (part.flags & kGhost) continue;
        for (const auto& sh : part.shapes) {
            x0 = std::min(x0, sh.x0), x1 = std::max(x1, sh.x1), y0 = std::min(y0, sh.y0);
        }
    }
    if (x1 <= x0) return Affine{};
    double target = 1.0;
    if (form <= 0) target *= 0.82;
    if (form == 2 || form == 3) target = std::min(1.0, target * 1.05);
    double k = target * std::min(28.5 / (x1 - x0), 27.0 / std::max(1.0, kGround - y0));
    double mid = (x0 + x1) / 2;
    return translate(16 - (mid - 16) * k - 16, 0) * about({16, kGround}, scaling(k, k));
}

// The pixels its standing figure paints under `fit`.
int painted(const Genome& g, int gender, int form, const Affine& fit) {
    Posed p = pose_creature(g, 0, gender, form, false, fit);
    Image img = render(p.rig, 1, p.look, p.ps.eyes, p.ps.mouth, p.eye_kind);
    int n = 0;
    for (const auto& px : img.px) n += px.a != 0;
    return n;
}

// A later form paints at least this many times the pixels of the form it
// evolved from, standing: grown at a glance.
constexpr double kGrowth = 1.45;

// A last or lone form fills its frame; an earlier one is drawn smaller, about
// its feet, until every form it evolves into paints kGrowth times its pixels.
Affine fitting(const Genome& g, int gender, int form) {
    const Affine fill = frame_fit(g, gender, form);
    if (g.info.next.empty()) return fill;
    double goal = 1e18;
    for (const auto& next : g.info.next) {
        Genome later = make_genome(next);
        goal = std::min(goal, painted(later, gender, form, fitting(later, gender, form)) / kGrowth);
    }
    double k = 1.0;
    for (int i = 0; i < 8; ++i) {
        int now = painted(g, gender, form, about({16, kGround}, scaling(k, k)) * fill);
        if (now <= goal) break;
        k *= std::sqrt(goal / now) * 0.995;
    }
    return about({16, kGround}, scaling(k, k)) * fill;
}

}  // namespace

FormLook form_look(int form, const std::string& name) {
    std::string n = lower(name);
    auto has = [&](std::initializer_list<const char*> ws) {
        for (const char* w : ws)
            if (n.find(w) != std::string::npos) return true;
        return false;
    };
    if (has({"young", "baby", "juven", "hatch", "child", "kid"})) return FormLook::Young;
    if (has({"elder", "old", "ancient", "sage", "aged"})) return FormLook::Elder;
    if (has({"feral", "wild", "savage", "rabid", "fierce"})) return FormLook::Feral;
    if (has({"normal", "adult", "common", "plain", "grown"})) return FormLook::Normal;
    return static_cast<FormLook>(std::clamp(form, 0, 4));
}

Image draw_creature(const Genome& g, int pose, int gender, FormLook look, int scale, bool alt_colours) {
    int form = int(look);
    Posed p = pose_creature(g, pose, gender, form, alt_colours, fitting(g, gender, form));
    return render(p.rig, scale, p.look, p.ps.eyes, p.ps.mouth, p.eye_kind);
}

Image species_sheet(const Genome& g, FormLook look) {
    int form = int(look);
    Image sheet(32 * kPoseCount, 64);
    for (int gender = 0; gender < 2; ++gender) {
        Affine fit = fitting(g, gender, form);
        for (int pose = 0; pose < kPoseCount; ++pose) {
            Posed p = pose_creature(g, pose, gender, form, false, fit);
            copy_into(sheet, render(p.rig, 1, p.look, p.ps.eyes, p.ps.mouth, p.eye_kind), pose * 32, gender * 32);
        }
    }
    return sheet;
}

Image colour_picture(const Genome& g, FormLook look) {
    int form = int(look);
    Image pic(64 * 4, 64);
    for (int gender = 0; gender < 2; ++gender) {
        Affine fit = fitting(g, gender, form);
        for (int alt = 0; alt < 2; ++alt) {
            Posed p = pose_creature(g, 0, gender, form, alt == 1, fit);
            copy_into(pic, render(p.rig, 2, p.look, p.ps.eyes, p.ps.mouth, p.eye_kind), (alt + 2 * gender) * 64, 0);
        }
    }
    return pic;
}

}  // namespace nubra::assetgen
