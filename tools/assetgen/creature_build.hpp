// One creature's figure as its plan builds it for one pose: the body plans,
// the heads, limbs and growths they share, and the family marks on top. The
// plans are spread over creature_*.cpp by what they draw.
#pragma once

#include <string>

#include "creature_rig.hpp"
#include "palette.hpp"

namespace nubra::assetgen::figure {

// The parts' own kinds, shared by the genome and the plans.
namespace ear {
enum : int { None, Pointed, Round, Long, Floppy, Fin, Feeler, Tuft, Big, Lynx, Small, Side, Bat };
}
namespace snout {
enum : int { None, Small, Muzzle, Pointed, Beak, Disc, Jaws, Trunk, Hook, Long, Wide };
}
namespace horn {
enum : int { None, Single, Pair, Antlers, Crest, Ram, Nose, Bull, Tusks, Crown, Frill, Branches };
}
namespace tail {
enum : int { None, Tipped, Bushy, Curly, Club, Fin, Flame, Leaf, Pom, Whip, Thick, Stub, Drag, Fan, Spiked };
}
namespace back {
enum : int { None, Spikes, Plates, Crystals, Shell, Wool, Bands, Hump, Peaks, Moss, Bristles, Crest, Leaves };
}
namespace foot {
enum : int { Paw, Hoof, Claw, Stub, Web };
}
// What a later form grows that the form before it lacked, where its kind's own
// growth gives it nothing new: a crest, horns, plates, wings and markings go on
// top of any plan; a mane and a longer tail are the four-legged plans' own.
namespace gift {
enum : unsigned { Crest = 1, Horns = 2, Plates = 4, Wings = 8, Marks = 16, Mane = 32, Tail = 64 };
}
namespace mark {
enum : int { Plain, Belly, Spots, Stripes, Mask, Saddle, Blaze, Rings };
}

inline bool is(Kind k, std::initializer_list<Kind> ks) {
    for (Kind x : ks)
        if (k == x) return true;
    return false;
}

struct Build {
    const Genome& g;
    Posture ps;
    int gender;
    int form;
    Rig rig;
    Rgba main, accent, belly, dark, feet, horn, glow;
    // Anchors, in model units, that the family marks build on.
    Pt head{16, 12};
    double head_r = 5;
    Pt back{20, 16};  // top of the back
    Pt shoulder{12, 18};
    double body_top = 14;  // highest point of the body
    int body_part = -1, head_part = -1;
    bool has_horns = true;
    double horn_scale = 1.0;  // the plainer gender's horns are smaller
    bool is_robot = false;
    bool floating = false;  // off the ground: a shadow under it
    bool cyclops = false;   // one eye, at the face's centre
    double grow = 1;        // 0 a line's first form .. 1 its last: growths and detail

    Build(const Genome& gg, const Posture& p, int gen, int frm) : g(gg), ps(p), gender(gen), form(frm) {
        if (g.stages > 1) grow = std::clamp(double(g.stage - 1) / double(g.stages - 1), 0.0, 1.0);
        if (frm == 0) grow = 0;
    }

    int part(Rgba c, int group, unsigned flags = kSolid, int clip = -1) { return rig.part(c, group, flags, clip); }
    // A wooden haft held in front (staffs, spears, scythes, picks), from `a` to `b`.
    void haft(Pt a, Pt b, double r) {
        part(hex(0x8A6038), 64);
        rig.capsule(a, r, b, r);
    }
    static Rgba far_c(Rgba c) { return shade(c, 0.2); }

    // ---- faces and heads

    void face(Pt h, double r, Pt mouth_at);
    // The food bowl sits on the ground in front of the mouth.
    void food_at(Pt mouth_world_model) {
        if (!(ps.extras & kFood)) return;
        rig.decal(DecalKind::Food, {mouth_world_model.x - 4.0, kGround - 1.5});
    }

    void ear(Pt base, double r, bool far, double droop);

    void ears_on(Pt h, double r, bool front);

    // How far horns and antlers have grown.
    double horn_growth() const {
        if (form == 0) return 0.25;
        return (0.35 + 0.65 * grow) * horn_scale;
    }

    void antler(Pt base, double r, double k, bool far, Rgba c);

    // Horns behind the head (the far side of a pair).
    void horns_back(Pt h, double r);

    void horns_on(Pt h, double r);

    // The snout: gives where the mouth is.
    Pt snout_on(Pt h, double r);

    void whiskers(Pt h, double r);

    // A ruff or mane behind the head: spikes for a fierce final form.
    void mane(Pt h, double r, double size, Rgba c);

    // The head's anchors for the marks, and the pose's tilt about its centre for
    // all drawn until the matching rig.pop().
    void tilt_head(Pt h, double r) {
        head = h;
        head_r = r;
        rig.push(about(h, rotate(ps.head_tilt)));
    }

    void animal_head(Pt h, double r, bool with_face = true);

    // ---- tails, backs, wings

    void tail_on(Pt base, double len, double thick);

    // Growths along the line of the back.
    void back_on(Pt from, Pt to, int n, double h, bool over_body = false);

    // A feathered or membrane wing from the shoulder; joy raises it, sorrow folds it.
    void wing(Pt sh, double span, bool far, bool membrane, double lift_extra = 0);

    void shadow_on(double x, double w) {
        shadow_x = x;
        shadow_w = w;
    }
    double shadow_x = 0, shadow_w = 0;
    Affine pose_xf;  // the pose's whole-body motion

    // ---- four legs

    // A leg from the hip to the foot with its knee; a folded leg (asleep) tucks under.
    void leg(Pt hip, double swing, bool far, bool front, double thick, double fold);

    void beast();

    void body_pattern(double cx, double cy, double rx, double ry);

    // A mole: a round body low to the ground, great spade paws thrust out in
    // front, a pointed pink nose and eyes almost hidden in fur.
    void mole();

    // A hare's build: big haunches, a sitting chest, long ears; walking is a hop.
    void rabbit();

    // A shell over four stubby legs: tortoises, armadillos, turtles.
    void shelled();

    // Low and sprawling: elbows out, belly near the ground, a long tail.
    void sprawler();

    // ---- birds and fliers

    void bird();

    // Seen from the front, hovering: a small body between two wide wings, the
    // head on top (a bat's with its great ears, an old flier's with beak and crest).
    void flyer();

    // A wing spread out to one side (`side` -1 left, 1 right): three fingers with
    // the skin scalloped between them; `flap` raises it (above 0) or lowers it.
    void bat_wing(Pt sh, double span, int side, double flap);

    // A feathered wing spread to one side (`side` -1 left, 1 right): a fan of long
    // feathers with rounded tips, light at the edge.
    void feather_wing(Pt sh, double span, int side, double flap, int layer);

    // ---- small many-legged ones

    void insect();

    // Seen from the front, hovering: two pairs of broad wings with eye spots, a
    // furry body between them and feathered feelers.
    void moth();

    // A grub: a row of round segments with stubby legs, feelers and glowing spots.
    void caterpillar();

    // Seen from the front: a round abdomen behind a small head, four long legs a
    // side arched high and planted wide.
    void spider();

    // Seen from the front, as a crab walks: a wide shell on three legs a side
    // fanned out, a pincer raised on each side, eyes on stalks; the last form
    // is overgrown with coral.
    void crab();

    // The pose's marks that stand round the head (a pose has one at a time), for
    // every face.
    void head_marks(Pt h, double r, Pt mouth_at);

    // The pose's marks (sweat, tears, stars...) for plans that place their own eyes:
    // tears and blush by the head's middle rather than under an eye.
    void face_extras(Pt h, double r, Pt mouth_at) {
        if (ps.extras & kTear) rig.decal(DecalKind::Tear, {h.x - r * 0.4, h.y + 0.5});
        if (ps.extras & kBlush) rig.decal(DecalKind::Blush, {h.x - r * 0.3, h.y + 1.0});
        head_marks(h, r, mouth_at);
    }

    void snail();

    // ---- long and finned

    void serpent();

    void fish();

    void frog();

    // ---- upright folk

    // Two legs, two arms and a body; `lizard` gives the scaled folk their tail and stoop.
    void upright(bool lizard);
    Pt hand_pt{10, 20}, far_hand{12, 20};

    // What the folk carry: by the gear number their names gave.
    enum Gear : int {
        kNoGear,
        kStaff,
        kShield,
        kHat,
        kHood,
        kFalcon,
        kCape,
        kSpear,
        kPack,
        kGoggles,
        kStraw,
        kSailor,
        kPick,
        kRune,
        kMantle,
        kBand
    };
    void gear_back(Pt h, double r, Pt body, double rx, double ry);
    void gear_head(Pt h, double r);
    void gear_hand(Pt hp);

    // ---- built and risen things

    void machine();
    // Its body by build (a doll's dress, a clock's face, coils, a plated box), between `by0` and `by1`.
    void machine_body(int v, double cx, double bw, double bh, double by0, double by1);
    // Its head on the body's top: a screen face, or a doll's or a puppet's painted one.
    void machine_head(int v, double cx, double by0);

    // Living stone, metal or fire: heavy arms down to the ground, glowing seams.
    void golem();

    // A floating shroud: the rift's wraiths, each its name's shape (a wisp's flame
    // tip, a hood, tongues of flame, smoke, a tear, a serpent's tail, a great
    // maw); the later forms grow bigger, with claws and teeth.
    void wraith();
    // The shroud by its shape, from the head at `h` down to its ragged hem at `bottom`.
    void wraith_shroud(int v, double s, Pt h, double r, double w, double bottom, double sway);
    // What the last forms grow on the shroud: a glowing heart, a cracked husk, hex signs.
    void wraith_growths(int v, Pt h, double r, double bottom);

    // From beyond the sky: floating shapes, each its name's (a comet, a ring, a jelly...).
    void alien();
    bool alien_in_the_air(int v, double s, Pt& c, double& r, Pt& h, double& hr);
    void alien_on_legs(int v, double s, double bob, Pt& c, double& r, Pt& h, double& hr);

    // A walking tree, or a flower standing on its roots.
    void plant();

    // A floating figure of its element (the primal ones) or of light (the creators).
    void spirit();

    void blob();

    // A great worm rising out of a mound of sand, its round maw ringed with teeth.
    void worm();

    // ---- family marks that go on top of any plan

    void family_marks();
    // The gifts of growth (gift::) that go on top of the plan.
    void gifts();
    void gift_crest();
    void gift_horns();
    void gift_plates();

    void build();
};

}  // namespace nubra::assetgen::figure
