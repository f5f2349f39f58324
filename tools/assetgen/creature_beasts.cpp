// Four-legged plans: beasts, moles, hares, shelled and sprawling ones.
#include <algorithm>
#include <cmath>

#include "creature_build.hpp"

namespace nubra::assetgen::figure {

// Draws from back to front: far legs, tail and growths, then body, neck and coat, then the near
// legs, and the head last so that it lies over neck and mane. Positions hang on the body centre
// (cx, cy). y grows downwards and the beast faces left, so a smaller x is further forward.
void Build::beast() {
    const Kind k = g.kind;
    const double s = ps.stride * (is(k, {Kind::Deer, Kind::Horse, Kind::Moose}) ? 1.25 : 1.0);
    // Sleep replaces the crouch instead of adding to it: from 0.99 up, fold is 1 and crouch
    // becomes 0. A crouch of 0.5 leaves fold at 0 and only lowers the body, with L at 6 from a leg
    // height of 6 to 6 - 0.5 * 6 * 0.35 = 4.95.
    const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;  // asleep
    const double crouch = fold > 0 ? 0 : ps.crouch;
    double L = 6.0 * g.legs;
    double rx = 7.4 * g.body_w, ry = 4.4 * g.body_h;
    // The square root lets the legs thicken more slowly than the body widens: a body_w of 1.44
    // gives legs 1.2 times as thick. The kind's factor comes on top, so at body_w 1 a bear has
    // 2.09 and a deer 1.21.
    double thick = 1.55 * std::sqrt(g.body_w);
    if (is(k, {Kind::Deer, Kind::Horse, Kind::Goat, Kind::Moose, Kind::Cat, Kind::Fox})) thick *= 0.78;
    if (is(k, {Kind::Bear, Kind::Boar, Kind::Mammoth, Kind::Bison, Kind::Rhino, Kind::Stego, Kind::Bull}))
        thick *= 1.35;
    if (g.stage <= 1 && g.stages > 1) thick *= 0.9;
    double Lh = L * (1 - 0.7 * fold) - crouch * L * 0.35;
    // Built up from the ground so that the feet stay put while the body moves. With legs and
    // body_h at 1 and no crouch, cy is 8.34 above kGround and the hips 7.02, well inside the body
    // ellipse, which hides the tops of the far legs.
    double cx = 17.0, cy = kGround - 0.8 - Lh - ry * 0.35;
    if (fold > 0) cy = kGround - ry * 0.95;
    double r = 4.6 * g.head;
    double nk = g.neck;
    // The crouch term raises the head against the sinking body, so it drops less than the back
    // does: at full leg length a crouch of 0.5 lowers the body by 1.05 but the head by only 0.45.
    Pt h{cx - rx * 0.8 - r * 0.45 - nk * 1.4, cy - ry * 0.55 - r * 0.2 - nk * 3.4 + ps.head_dy - crouch * 1.2};
    if (nk < 0.15) h = {cx - rx * 0.92 - r * 0.55, cy - ry * 0.25 + ps.head_dy * 0.6};
    if (ps.eat > 0) {
        // Slides the head from its standing height to the ground by the share in ps.eat: 0.5 stops
        // halfway, 1 leaves the centre r * 0.95 + 1.2 above the ground.
        h.y = h.y + (kGround - r * 0.95 - 1.2 - h.y) * ps.eat;
        h.x -= 1.2 * ps.eat;
    }
    // Comes after the eating step and overrides its x. Since y grows downwards, max picks the
    // lower of the two heights, so a long neck can't hold a sleeping head up in the air.
    if (fold > 0) h = {cx - rx * 0.95 - r * 0.35, std::max(h.y, kGround - r * 0.98 - 0.5 - ry * 0.5)};
    double hip = cy + ry * 0.3;
    double fx = cx - rx * 0.58, bx = cx + rx * 0.55;
    // Two things are called back: before :: the name can only mean the namespace of growth kinds,
    // while plain back, as assigned near the end, is the anchor point in Build.
    bool wool = g.back == back::Wool;

    if (k == Kind::Chimera) wing({cx - rx * 0.1, cy - ry * 0.7}, 8.5, true, true);
    // The far front and near hind legs take the same sign of swing, the other two the opposite,
    // which gives a trot in diagonal pairs. The 1.3 shift keeps the far legs visible beside the
    // near ones.
    leg({fx + 1.3, hip}, 2.6 * s, true, true, thick, fold);
    leg({bx + 1.3, hip}, -2.6 * s, true, false, thick, fold);
    // The tail comes out of the rump, behind the body.
    double tl = 6.0;
    if (is(k, {Kind::Fox})) tl = 8.0;
    if (is(k, {Kind::Cat, Kind::Sabre})) tl = 8.5;
    if (is(k, {Kind::Otter, Kind::Croc, Kind::Gecko, Kind::Weasel})) tl = 9.0;
    tail_on({cx + rx * 0.85, cy - ry * (g.tail == tail::Thick || g.tail == tail::Drag ? 0.0 : 0.3)}, tl,
            g.tail == tail::Thick ? 1.2 : 1.05);
    // The back's growths come in two passes: this one before the body is drawn, so that the body
    // covers their roots, and one with over_body set after it.
    back_on({cx - rx * 0.45, cy - ry * 0.88}, {cx + rx * 0.6, cy - ry * 0.75}, 3, 2.6);
    body_part = part(main, 2);
    rig.ellipse(cx, cy, rx, ry);
    if (k == Kind::Otter || k == Kind::Weasel) {
        // The loping arch of the back.
        rig.ellipse(cx + rx * 0.15, cy - ry * 0.25, rx * 0.55, ry * 0.85);
    }
    // The neck or chest up to the head.
    double neck_r = nk > 1.2 ? ry * 0.42 : ry * 0.62;
    rig.capsule({cx - rx * 0.55, cy - ry * 0.1}, neck_r, {h.x + r * 0.3, h.y + r * 0.35}, r * 0.5);
    if (g.back == back::Hump) {
        // A big shoulder hump with its shaggy coat.
        part(shade(accent, 0.1), 2);
        rig.ellipse(cx - rx * 0.3, cy - ry * 0.55, rx * 0.62, ry * 0.95);
        rig.capsule({cx - rx * 0.6, cy - ry * 0.2}, ry * 0.8, {h.x + r * 0.4, h.y + r * 0.5}, r * 0.75);
    }
    if (k == Kind::Mammoth) {
        part(shade(accent, 0.15), 2, kShade | kFlat, body_part);
        for (int i = 0; i < 5; ++i) {
            double x = cx - rx * 0.7 + i * rx * 0.35;
            rig.poly({{x - 1.4, cy}, {x + 1.4, cy}, {x + 0.3, cy + ry + 1.5}});
        }
    }
    body_pattern(cx, cy, rx, ry);
    if (wool) {
        // Wool in puffs around the body.
        Rgba w = mix(light(main, 0.55), hex(0xFFFFFF), 0.35);
        part(w, 3);
        Dice d(g.seed ^ 0x3001);
        // The angles run from -180 to 0 degrees, where the sine is negative, so the puffs follow
        // the upper outline only: i = 4 gives -90 degrees, the top of the back. The ellipses after
        // the loop fill the middle and the lower edge.
        for (int i = 0; i < 9; ++i) {
            double a = -kPi + i * kPi / 8.0;
            rig.ellipse(cx + std::cos(a) * rx * 0.85, cy + std::sin(a) * ry * 0.8 - 0.3, 2.5, 2.3);
        }
        rig.ellipse(cx, cy, rx * 0.95, ry * 0.95);
        rig.ellipse(cx - rx * 0.55, cy + ry * 0.45, 2.4, 2.0);
        rig.ellipse(cx + rx * 0.55, cy + ry * 0.45, 2.4, 2.0);
    }
    if (g.back == back::Bands) {
        part(accent, 3);
        rig.ellipse(cx + 0.3, cy - ry * 0.25, rx * 1.02, ry * 1.02);
        // Clips the stripes to the accent part just made, not to body_part, because the banded
        // shell is slightly larger than the body and sits higher. The index is taken before the
        // call adds the new part.
        part(shade(accent, 0.35), 3, kFlat, int(rig.parts.size() - 1));
        for (int i = -2; i <= 2; ++i)
            rig.capsule({cx + i * rx * 0.3, cy - ry * 1.4}, 0.45, {cx + i * rx * 0.34, cy + ry * 0.8}, 0.45);
    }
    if (g.back != back::Bands && g.back != back::Wool)
        back_on({cx - rx * 0.5, cy - ry * 0.7}, {cx + rx * 0.75, cy - ry * 0.6}, 4, 2.6, true);
    leg({fx, hip}, -2.6 * s, false, true, thick, fold);
    leg({bx, hip}, 2.6 * s, false, false, thick, fold);
    if (k == Kind::Chimera) {
        // Spliced together: a wing, a tentacle and a horn that do not belong.
        wing({cx - rx * 0.05, cy - ry * 0.75}, 9.0, false, true);
    }
    back = {cx + rx * 0.3, cy - ry};
    shoulder = {cx - rx * 0.5, cy - ry * 0.6};
    body_top = cy - ry;
    // grow is 1 for the last form and also for a line with a single form, so both get the large
    // mane; the else keeps a gifted dog from getting two. The gift bits don't depend on the form,
    // so their branch needs its own test for form 0.
    if (g.kind == Kind::Dog && grow > 0.9 && form != 0)
        mane(h, r, 0.9, accent);
    else if ((g.gifts & gift::Mane) && form != 0)
        mane(h, r, 0.6, accent);
    animal_head(h, r);
}

// The legs are left out: the body ellipse rests 0.6 above the ground and only the feet's edges
// show. The far paw goes down first and the near one last, so that the head sits between them.
void Build::mole() {
    const double s = ps.stride;
    double rx = 8.6 * g.body_w, ry = 6.4 * g.body_h;
    double cx = 18.0, cy = kGround - ry - 0.6 + ps.crouch * 1.0 - std::max(0.0, -ps.dy) * 0.5;
    double r = 4.4 * g.head;
    Pt h{cx - rx * 0.72, cy + ry * 0.1 + ps.head_dy * 0.6};
    if (ps.eat > 0) h = {cx - rx * 0.8, kGround - r - 0.5};
    auto spade = [&](bool far) {
        Rgba c = far ? far_c(light(main, 0.35)) : light(main, 0.35);
        // The stride moves the two paws in opposite directions, while reach pushes both forward,
        // the near one 2.5 times as far. Lowered arms are cut to 0, so a negative ps.arms can't
        // press a paw into the ground.
        double dig = (far ? -1 : 1) * s * 1.6 + ps.reach * (far ? 1.0 : 2.5) + std::max(0.0, ps.arms) * 1.5;
        Pt sh{cx - rx * 0.5 + (far ? 1.5 : 0), cy + ry * 0.45};
        Pt paw{sh.x - 4.2 - dig, kGround - 2.0 - std::max(0.0, ps.arms) * 4.0};
        part(far ? far_c(main) : main, far ? 60 : 63);
        rig.capsule(sh, 1.8, paw, 1.6);
        part(c, far ? 60 : 63);
        rig.ellipse(paw.x, paw.y, 2.4, 2.0);
        part(hex(0xF0ECE0), far ? 60 : 63);
        for (int i = 0; i < 3; ++i)
            rig.capsule({paw.x - 1.6, paw.y - 1.2 + i * 1.2}, 0.45, {paw.x - 3.4, paw.y - 1.0 + i * 1.4}, 0.35);
    };
    spade(true);
    part(far_c(main), 60);
    rig.ellipse(cx + rx * 0.55 - s, kGround - 1.2, 2.2, 1.3);
    tail_on({cx + rx * 0.9, cy + ry * 0.2}, 3, 0.8);
    body_part = part(main, 2);
    rig.ellipse(cx, cy, rx, ry);
    part(shade(main, 0.2), 2, kFlat, body_part);
    for (int i = 0; i < 4; ++i)
        rig.capsule({cx - rx * 0.3 + i * 2.6, cy - ry * 0.8}, 0.35, {cx - rx * 0.2 + i * 2.6, cy - ry * 0.4}, 0.35);
    part(main, 61);
    rig.ellipse(cx + rx * 0.45 + s, kGround - 1.2, 2.4, 1.4);
    back = {cx + rx * 0.2, cy - ry};
    shoulder = {cx - rx * 0.4, cy};
    body_top = cy - ry;
    // Opens the head's tilt, which turns everything drawn until rig.pop(). The two must stay
    // paired, and the near paw is drawn after the pop so that it doesn't turn with the head.
    tilt_head(h, r);
    head_part = part(main, 1);
    rig.ellipse(h.x, h.y, r * 1.1, r * 0.9);
    part(main, 1);
    rig.poly({{h.x - 0.4 * r, h.y - 0.5 * r}, {h.x - 0.4 * r, h.y + 0.6 * r}, {h.x - 1.9 * r, h.y + 0.25 * r}});
    part(hex(0xF090A0), 1);
    rig.ellipse(h.x - 1.95 * r, h.y + 0.2 * r, 0.3 * r + 0.4, 0.32 * r + 0.4);
    horns_on({h.x + 0.4 * r, h.y - 0.1 * r}, r * 1.1);
    face({h.x - 0.2 * r, h.y + 0.1 * r}, r * 0.8, {h.x - 1.35 * r, h.y + 0.5 * r});
    food_at({h.x - 1.4 * r, h.y + 0.5 * r});
    rig.pop();
    spade(false);
}

// The pose runs through a chain: the hop lifts the haunch, the chest is placed from the haunch and
// the head from the chest. A stride of 1 therefore raises all three by 1.6, while the feet rise by
// only a part of it.
void Build::rabbit() {
    const double s = ps.stride;
    const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
    double hr = 4.8 * g.body_h;
    double hop = s * 1.6 + std::max(0.0, -ps.dy) * 0.3;
    Pt haunch{19.5, kGround - hr * 0.92 - hop + ps.crouch * 0.8};
    Pt chest{14.2, haunch.y - 2.2 + ps.crouch * 1.2 + fold * 1.5};
    double r = 4.4 * g.head;
    Pt h{11.6, chest.y - 5.6 + ps.head_dy};
    if (ps.eat > 0) h = {10.0, kGround - r - 1.5};
    // Eating and sleeping place the head from the ground and drop the chain above; sleep is tested
    // last and wins if both are set.
    if (fold > 0) h = {11.0, kGround - r - 1.2};
    double thick = 1.2 * std::sqrt(g.body_w);
    // Far front leg and far hind foot.
    part(far_c(main), 60);
    rig.capsule({chest.x + 0.8, chest.y + 2.5}, thick, {chest.x - 1.0 - s * 1.8, kGround - 1.0 - hop * 0.4},
                thick * 0.85);
    part(far_c(feet), 60);
    rig.ellipse(haunch.x - 3.2 + 1.5 + s * 2.5, kGround - 0.9 - hop * 0.3, 3.0, 1.0);
    tail_on({haunch.x + hr * 0.9, haunch.y - 0.5}, 4, 1.2);
    back_on({chest.x, chest.y - 3.5}, {haunch.x + 2, haunch.y - hr}, 4, 2.0);
    body_part = part(main, 2);
    rig.ellipse(haunch.x, haunch.y, hr * 1.02, hr * 0.92);
    rig.ellipse(chest.x, chest.y, 3.6 * g.body_w, 4.3 * g.body_h);
    rig.capsule(chest, 2.6, {h.x + 1, h.y + 2}, 2.0);
    part(belly, 2, kShade | kFlat, body_part);
    rig.ellipse(chest.x - 1.4, chest.y + 1.2, 2.0, 3.0);
    back_on({chest.x, chest.y - 3.5}, {haunch.x + 2, haunch.y - hr}, 4, 2.0, true);
    // Near hind foot, long and flat; near front leg.
    part(feet, 61);
    // Both hind feet move by the same s * 2.5, as a hop pushes off with the pair, while the front
    // legs swing against each other.
    rig.ellipse(haunch.x - 3.2 + s * 2.5, kGround - 0.9 - hop * 0.3, 3.4, 1.1);
    part(shade(main, 0.05), 61);
    rig.ellipse(haunch.x - 1.2, haunch.y + 0.8, hr * 0.55, hr * 0.6);
    part(main, 61);
    rig.capsule({chest.x - 0.4, chest.y + 2.0}, thick,
                {chest.x - 2.0 + s * 1.8 - ps.reach * 2.5, kGround - 1.2 - hop * 0.4}, thick * 0.85);
    part(feet, 61);
    // Repeats the stride, reach and hop terms of the leg above; changing them in one place only
    // would part the paw from its leg.
    rig.ellipse(chest.x - 2.4 + s * 1.8 - ps.reach * 2.5, kGround - 0.9 - hop * 0.4, 1.5, 0.9);
    back = {haunch.x, haunch.y - hr};
    shoulder = {chest.x, chest.y - 2};
    body_top = haunch.y - hr;
    if ((g.gifts & gift::Mane) && form != 0) mane(h, r, 0.6, accent);
    animal_head(h, r);
}

// Unlike in beast(), the neck and head are drawn before the body, so the shell's rim overlaps
// them. The near legs still come last.
void Build::shelled() {
    const Kind k = g.kind;
    const double s = ps.stride;
    const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
    bool roll = k == Kind::Armadillo || k == Kind::Pangolin;
    double rx = 8.4 * g.body_w, ry = (roll ? 6.0 : 5.6) * g.body_h;
    double L = 3.2 * g.legs * (1 - 0.8 * fold);
    double cy = kGround - L - ry * 0.45 + ps.crouch * 0.8, cx = 17.5;
    double thick = 1.5 * std::sqrt(g.body_w);
    double r = (roll ? 3.2 : 3.4) * g.head;
    Pt h{cx - rx - r * 0.3 - (roll ? 0.2 : 1.5), cy + ry * 0.05 + ps.head_dy - (roll ? 0 : 1.2)};
    if (ps.eat > 0) h = {cx - rx - r * 0.6, kGround - r - 1.0};
    // The centre moves to r * 0.2 inside the shell's front edge, so the shell drawn later covers
    // the back half of the head.
    if (fold > 0) h = {cx - rx + r * 0.2, kGround - r - 0.6};  // drawn in
    double hip = cy + ry * 0.4;
    // A negative swing is a step forward, and that foot lifts by 0.8. At s = 1 the near front foot
    // is 2 ahead and raised, while the far front foot is 2 behind and on the ground.
    auto stubby = [&](double x, double swing, bool far) {
        part(far ? far_c(main) : main, far ? 60 : 61);
        Pt f{x + swing, kGround - 1.0 - (swing < 0 ? 0.8 : 0)};
        rig.capsule({x, hip}, thick * 1.2, f, thick * 1.05);
        part(far ? far_c(feet) : feet, far ? 60 : 61);
        rig.ellipse(f.x - 0.3, f.y + 0.3, thick * 1.2, thick * 0.7);
    };
    stubby(cx - rx * 0.5 + 1.5, 2.0 * s, true);
    stubby(cx + rx * 0.5 + 1.5, -2.0 * s, true);
    tail_on({cx + rx * 0.9, cy + ry * 0.3}, 4, 0.9);
    // The neck and head, under the shell's rim.
    part(main, 1);
    rig.capsule({cx - rx * 0.6, cy + ry * 0.25}, 1.8, {h.x + r * 0.5, h.y + r * 0.3}, r * 0.6);
    animal_head(h, r);
    body_part = part(accent, 2);
    if (roll) {
        rig.ellipse(cx, cy, rx, ry);
        part(shade(accent, 0.35), 2, kFlat, body_part);
        for (int i = -3; i <= 3; ++i)
            rig.capsule({cx + i * rx * 0.24, cy - ry * 1.2}, 0.42, {cx + i * rx * 0.28, cy + ry * 1.2}, 0.42);
        if (grow > 0.9 && form != 0) {
            // A fortress of a shell: battlements on top.
            part(accent, 3);
            // The battlements start 1.0 below the shell's top because the ellipse falls away to
            // the sides: at normal size the outer corners lie 4.3 from the middle, where the shell
            // is already about 0.85 lower.
            for (int i = -1; i <= 1; ++i)
                rig.poly({{cx + i * 3.2 - 1.1, cy - ry + 1.0},
                          {cx + i * 3.2 + 1.1, cy - ry + 1.0},
                          {cx + i * 3.2 + 1.1, cy - ry - 1.9},
                          {cx + i * 3.2 - 1.1, cy - ry - 1.9}});
        }
    } else {
        // A dome: plates, a rim.
        rig.poly({{cx - rx, cy + ry * 0.35},
                  {cx - rx * 0.85, cy - ry * 0.45},
                  {cx - rx * 0.4, cy - ry},
                  {cx + rx * 0.4, cy - ry},
                  {cx + rx * 0.85, cy - ry * 0.45},
                  {cx + rx, cy + ry * 0.35}});
        rig.ellipse(cx, cy - ry * 0.2, rx * 0.9, ry * 0.85);
        part(shade(accent, 0.3), 2, kFlat, body_part);
        rig.capsule({cx - rx * 0.35, cy - ry * 0.9}, 0.45, {cx - rx * 0.45, cy + ry * 0.3}, 0.45);
        rig.capsule({cx + rx * 0.35, cy - ry * 0.9}, 0.45, {cx + rx * 0.45, cy + ry * 0.3}, 0.45);
        rig.capsule({cx - rx * 0.7, cy - ry * 0.35}, 0.45, {cx + rx * 0.7, cy - ry * 0.35}, 0.45);
        // The rim covers the lower ends of the seams, which run to 0.3 of ry while it begins at
        // 0.25. It is not clipped to the shell, as it juts out 0.5 on either side.
        part(shade(main, 0.1), 2);
        rig.poly({{cx - rx - 0.5, cy + ry * 0.25},
                  {cx + rx + 0.5, cy + ry * 0.25},
                  {cx + rx, cy + ry * 0.5},
                  {cx - rx, cy + ry * 0.5}});
    }
    back_on({cx - rx * 0.6, cy - ry * 0.95}, {cx + rx * 0.6, cy - ry * 0.95}, 3, 2.4, true);
    // The pass without over_body runs after the shell here, and only for these three kinds of
    // growth.
    if (g.back == back::Spikes || g.back == back::Crystals || g.back == back::Plates)
        back_on({cx - rx * 0.6, cy - ry * 0.95}, {cx + rx * 0.6, cy - ry * 0.95}, 3, 2.4);
    stubby(cx - rx * 0.5, -2.0 * s, false);
    stubby(cx + rx * 0.5, 2.0 * s, false);
    back = {cx + rx * 0.3, cy - ry};
    shoulder = {cx - rx * 0.5, cy};
    body_top = cy - ry;
}

void Build::sprawler() {
    const Kind k = g.kind;
    const double s = ps.stride;
    const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
    bool croc = k == Kind::Croc;
    double rx = 7.2 * g.body_w, ry = 3.2 * g.body_h;
    // Sets how high the belly rides. With legs and body_h at 1 and no crouch, a crocodile's is 1.8
    // above the ground and another sprawler's 2.2.
    double lift = (croc ? 2.2 : 2.6) * g.legs * (1 - fold) - ps.crouch * 0.8;
    double cx = 17.0, cy = kGround - 1.2 - lift - ry * 0.5;
    double r = (croc ? 3.8 : 3.9) * g.head;
    Pt h{cx - rx - r * 0.35, cy - ry * 0.45 + ps.head_dy * 0.6 - (croc ? 0 : 1.0)};
    if (ps.eat > 0) h = {h.x - 0.8, kGround - r - 0.6};
    double thick = 1.35 * std::sqrt(g.body_w);
    // The elbow lies above the hip, which gives the splayed look, and follows 0.4 of the foot's
    // swing. Asleep it loses its extra 0.8 of height and the limb flattens.
    auto limb = [&](double x, double swing, bool far) {
        part(far ? far_c(main) : main, far ? 60 : 61);
        Pt hip{x, cy + ry * 0.2};
        Pt elbow{x - 0.6 + swing * 0.4, cy - ry * 0.1 - 0.8 * (1 - fold)};
        Pt f{x - 1.0 + swing, kGround - 0.8 - (swing < 0 ? 0.9 : 0)};
        rig.capsule(hip, thick * 1.1, elbow, thick);
        rig.capsule(elbow, thick, f, thick * 0.85);
        part(far ? far_c(feet) : feet, far ? 60 : 61);
        rig.ellipse(f.x - 0.6, f.y + 0.2, thick * 1.4, thick * 0.6);
    };
    limb(cx - rx * 0.5 + 1.2, 2.2 * s, true);
    limb(cx + rx * 0.5 + 1.2, -2.2 * s, true);
    // This plan puts its head together itself instead of calling animal_head(), so the far horns
    // have to be laid down here, before body and head.
    horns_back(h, r);
    tail_on({cx + rx * 0.8, cy}, 10, 1.6);
    body_part = part(main, 2);
    rig.ellipse(cx, cy, rx, ry);
    rig.capsule({cx - rx * 0.7, cy - ry * 0.2}, ry * 0.8, {h.x + r * 0.4, h.y + r * 0.2}, r * 0.65);
    body_pattern(cx, cy, rx, ry);
    back_on({cx - rx * 0.65, cy - ry * 0.95}, {cx + rx * 0.85, cy - ry * 0.8}, croc ? 5 : 4, croc ? 1.8 : 2.0);
    back_on({cx - rx * 0.5, cy - ry * 0.8}, {cx + rx * 0.8, cy - ry * 0.6}, 4, 2.0, true);
    limb(cx - rx * 0.5, -2.2 * s, false);
    limb(cx + rx * 0.5, 2.2 * s, false);
    back = {cx + rx * 0.3, cy - ry};
    shoulder = {cx - rx * 0.5, cy - ry * 0.4};
    body_top = cy - ry;
    // The head: flat and wide, a crest or frill on the finals.
    tilt_head(h, r);
    head_part = part(main, 1);
    rig.ellipse(h.x, h.y, r * 1.05, r * 0.78);
    // The snout comes before the face because it returns the mouth's place, which both the face
    // and the food bowl need.
    Pt mouth = snout_on(h, r);
    horns_on(h, r);
    face(h, r * 0.95, mouth);
    food_at(mouth);
    rig.pop();
}

}  // namespace nubra::assetgen::figure
