// Built things and living stone: machines and golems.
#include <algorithm>
#include <cmath>

#include "creature_build.hpp"

namespace nubra::assetgen::figure {

// Works out the body box as numbers first, then issues parts from far to near: far leg, far arm,
// body, near leg, head, near arm. bw and bh are half sizes, y grows downward, by0 is the top edge
// and by1 the bottom. machine_body() and machine_head() are given the same cx and by0, so a change
// to the box carries through to both.
void Build::machine() {
    is_robot = true;
    const int v = g.variant;
    const double s = ps.stride;
    double k = 1.0;
    double bw = 5.2 * g.body_w * k, bh = 6.0 * g.body_h * k;
    bool wheels = v == 5, hover = v == 2 || v == 7;
    // L is the gap between body and ground before crouching, which closes it by 2 per unit of
    // ps.crouch. With all scales at 1 a standing walker gets by1 = kGround - 5.2 and by0 = kGround
    // - 17.2. g.legs counts for walkers alone; the spring and the hovering variants keep fixed
    // gaps.
    double L = wheels ? 4.8 : hover ? 6.0 : 5.2 * g.legs;
    double crouch = ps.crouch * 2.0;
    double by1 = kGround - L + crouch, by0 = by1 - 2 * bh;
    double cx = 16.5;
    Rgba metal = main, trim = accent;
    if (hover) {
        floating = true;
        shadow_on(cx, bw);
    }
    // The hip end stays at x under the body while the foot end moves by sw, so the leg slants
    // instead of sliding. The foot reaches 2.2 to the left and 1.8 to the right, which makes it
    // point the way the figure faces.
    auto leg = [&](double x, double sw, bool far) {
        part(far ? shade(trim, 0.25) : trim, far ? 60 : 61);
        rig.poly(
            {{x - 1.1, by1 - 0.5}, {x + 1.1, by1 - 0.5}, {x + 1.1 + sw, kGround - 2}, {x - 1.1 + sw, kGround - 2}});
        part(far ? dark : light(dark, 0.3), far ? 60 : 61);
        rig.poly({{x - 2.2 + sw, kGround - 2.6},
                  {x + 1.8 + sw, kGround - 2.6},
                  {x + 1.8 + sw, kGround - 0.2},
                  {x - 2.2 + sw, kGround - 0.2}});
    };
    // Puppets hang from a bar on strings.
    if (v == 1) {
        part(hex(0x8A6038), 1);
        rig.capsule({cx - 6, 1.5}, 0.6, {cx + 6, 1.5 + ps.stride}, 0.6);
        part(with_alpha(hex(0xF0F0E8), 220), 1, kFlat);
        rig.capsule({cx - 5, 1.5}, 0.22, {cx - 5.5 - ps.reach * 5, by0 + 4}, 0.22);
        rig.capsule({cx + 4.8, 1.5}, 0.22, {cx + 4.0, by0 + 3}, 0.22);
        // This string ends at a fixed by0 - 8 and ignores ps.head_dy. With g.head at 1 and no nod
        // the puppet's head tops out near by0 - 8.5, so the string runs half a unit into it and
        // leaves no gap.
        rig.capsule({cx, 1.5}, 0.22, {cx, by0 - 8}, 0.22);
    }
    if (!wheels && !hover) leg(cx - 2.0, 2.2 * s, true);
    if (wheels) {
        // A coiled spring for a leg.
        part(trim, 60);
        // The coils sit 1.2 apart, and four of them fill the 4.8 gap set for this variant. The
        // stride changes the spacing by 0.3 per unit, to 1.5 at s = 1 and 0.9 at s = -1, while
        // coil 0 stays fixed to the body.
        for (int i = 0; i < 4; ++i)
            rig.capsule({cx - 2.2, by1 + i * 1.2 + 0.2 + s * 0.3 * i}, 0.5,
                        {cx + 2.2, by1 + i * 1.2 + 0.8 + s * 0.3 * i}, 0.5);
        part(dark, 60);
        rig.ellipse(cx, kGround - 1.0, 4.0, 1.2);
    }
    if (hover && v == 7) {
        // A pendulum swinging under it.
        part(hex(0xD8B040), 60);
        double sw = s * 2.5 + ps.tail;
        rig.capsule({cx, by1}, 0.5, {cx + sw, kGround - 4.0}, 0.5);
        rig.ellipse(cx + sw, kGround - 3.5, 2.4, 2.4);
    }
    if (hover && v == 2) {
        part(glow, 60, kShade | kOutline);
        // The absolute value makes the jet lengthen on both halves of the stride: 2.6 at rest, 3.6
        // at s = 1 or s = -1.
        rig.poly({{cx - 2.5, by1},
                  {cx + 2.5, by1},
                  {cx + 1.2, by1 + 2.6 + std::fabs(s)},
                  {cx - 1.2, by1 + 2.6 + std::fabs(s)}});
    }
    auto arm = [&](Pt sh, bool far) {
        double up = ps.arms, reach = far ? ps.reach * 0.4 : ps.reach;
        // Reaching pushes the hand left and also cancels the raise. With arms at 1 the near hand
        // is 4 above the shoulder at reach 0, but 5 below it at reach 1. Negative ps.arms is
        // clamped to 0, so it cannot lower the hand. The far arm gets 0.4 of the reach, so the
        // near one leads.
        Pt hand{sh.x - 1.0 - 6.0 * reach + (far ? 1 : -1) * s, sh.y + 5.0 - 9.0 * std::max(0.0, up) * (1 - reach)};
        part(far ? shade(trim, 0.25) : trim, far ? 62 : 63);
        rig.capsule(sh, 1.0, hand, 0.9);
        part(far ? shade(metal, 0.25) : metal, far ? 62 : 63);
        rig.ellipse(hand.x, hand.y, 1.5, 1.3);
        if (!far) hand_pt = hand;
    };
    Pt sh_far{cx - bw * 0.9, by0 + 2.0}, sh_near{cx + bw * 0.1, by0 + 2.2};
    arm(sh_far, true);
    machine_body(v, cx, bw, bh, by0, by1);
    rig.decal(DecalKind::Light, {cx - bw * 0.5, by0 + bh * 0.45}, 0, false, glow);
    // The sign is opposite to the far leg's, so the feet part and cross as s changes sign. Each
    // arm swings with the same sign as the leg on its own side.
    if (!wheels && !hover) leg(cx + 2.0, -2.2 * s, false);
    machine_head(v, cx, by0);
    arm(sh_near, false);
    if (v == 3) {
        // Sword and shield.
        part(hex(0xD8E0E8), 64);
        // This has to follow the near arm() call, which is what sets hand_pt. Reaching swings the
        // blade down and forward: its tip is 1.5 left and 8 up from the hand at reach 0, and 4.5
        // left and 3 up at reach 1.
        rig.capsule({hand_pt.x, hand_pt.y}, 0.6, {hand_pt.x - 1.5 - ps.reach * 3, hand_pt.y - 8.0 + ps.reach * 5}, 0.5);
        part(hex(0xD8B040), 64);
        rig.capsule({hand_pt.x - 1.5, hand_pt.y - 0.3}, 0.5, {hand_pt.x + 1.5, hand_pt.y + 0.3}, 0.5);
    }
    back = {cx + bw * 0.5, by0};
    shoulder = sh_near;
    body_top = by0;
}

// Places the head from the body's top edge and draws it inside one pushed rotation about its
// centre. Every branch must therefore run on to the pop at the end; an early return would leave
// later parts tilted.
void Build::machine_head(int v, double cx, double by0) {
    Rgba metal = main, trim = accent;
    // Head with its screen face, or a doll's round one.
    double hw = 5.0 * g.head, hh = 4.2 * g.head;
    // The comma joins both assignments under the if. They come before h is computed, so the
    // smaller head still rests 0.4 above the body: the half height goes from 4.2 to 3.36 and the
    // centre moves from by0 - 4.6 to by0 - 3.76.
    if (v == 8) hw *= 0.8, hh *= 0.8;
    Pt h{cx - 1.0, by0 - hh - 0.4 + ps.head_dy};
    rig.push(about(h, rotate(ps.head_tilt)));
    if (v == 0 || v == 1) {
        head_part = part(v == 0 ? hex(0xF8E8DC) : hex(0xD8A870), 1);
        rig.ellipse(h.x, h.y + 0.5, hw * 0.9, hh * 1.05);
        if (v == 0) {
            part(trim, 1);
            rig.ellipse(h.x + 0.8, h.y - hh * 0.55, hw * 0.95, hh * 0.6);
            rig.ellipse(h.x + hw * 0.7, h.y + 0.5, hw * 0.35, hh * 0.8);
            part(hex(0xF07890), 1, kFlat);
            rig.ellipse(h.x - hw * 0.3, h.y + hh * 0.5, 0.8, 0.5);
        } else {
            part(shade(hex(0xD8A870), 0.4), 1, kFlat);
            rig.capsule({h.x - hw * 0.6, h.y + hh * 0.45}, 0.3, {h.x - hw * 0.6, h.y + hh * 1.0}, 0.3);
        }
        head = h;
        head_r = hh;
        // The doll and the puppet have painted faces, not screens, so the flag is down just while
        // face() runs. It must go back up afterwards, because machine() set it for the whole
        // figure.
        is_robot = false;
        face({h.x + 0.2, h.y + 0.6}, hh * 1.05, {h.x - hw * 0.4, h.y + hh * 0.5});
        is_robot = true;
    } else {
        // This part takes the antenna rod. The plume, hood and crown cases open a part of their
        // own before drawing, since a shape belongs to the part opened last.
        part(trim, 20);
        double ant = 3.0 + ps.ears;
        if (v == 3) {
            // A knight's plume.
            part(hex(0xD04848), 20);
            rig.capsule({h.x + 0.5, h.y - hh}, 0.9, {h.x + 3.5, h.y - hh - 2.5 - ps.ears}, 0.6);
            rig.capsule({h.x + 3.5, h.y - hh - 2.5 - ps.ears}, 0.6, {h.x + 5.5, h.y - hh + 0.5}, 0.5);
        } else if (v == 6) {
            part(shade(hex(0x404050), 0.1), 20);
            rig.poly({{h.x - hw - 0.5, h.y + 0.5},
                      {h.x - 0.5, h.y - hh - 2.5},
                      {h.x + hw + 1.5, h.y - hh + 1.0},
                      {h.x + hw + 1.0, h.y + hh}});
        } else if (v == 5) {
            part(hex(0xE8D040), 20);
            rig.poly({{h.x - hw, h.y - hh + 0.5},
                      {h.x - hw * 0.6, h.y - hh - 2.8},
                      {h.x - 0.5, h.y - hh + 0.3},
                      {h.x + 0.5, h.y - hh - 3.0},
                      {h.x + hw * 0.6, h.y - hh + 0.3},
                      {h.x + hw, h.y - hh - 2.6},
                      {h.x + hw, h.y - hh + 0.8}});
        } else {
            rig.capsule({h.x + 1.0, h.y - hh}, 0.45, {h.x + 1.8, h.y - hh - ant}, 0.4);
            part(glow, 20, kShade | kOutline);
            rig.ellipse(h.x + 1.8, h.y - hh - ant, 1.1, 1.1);
        }
        // Opened after the headgear and before the screen, and kept in head_part. The outline is a
        // box with its corners cut by 1.
        head_part = part(metal, 1);
        rig.poly({{h.x - hw + 1, h.y - hh},
                  {h.x + hw - 1, h.y - hh},
                  {h.x + hw, h.y - hh + 1},
                  {h.x + hw, h.y + hh - 1},
                  {h.x + hw - 1, h.y + hh},
                  {h.x - hw + 1, h.y + hh},
                  {h.x - hw, h.y + hh - 1},
                  {h.x - hw, h.y - hh + 1}});
        part(hex(0x182830), 1, kFlat);
        if (v == 3) {
            // A visor slit.
            rig.poly({{h.x - hw + 0.8, h.y - 1.2},
                      {h.x + hw * 0.5, h.y - 1.2},
                      {h.x + hw * 0.5, h.y + 1.4},
                      {h.x - hw + 0.8, h.y + 1.4}});
        } else {
            // The screen is set off to the left, toward the front: with hw at 5 it spans -4 to
            // 2.25 around the head's centre. The face goes on after it, so the features land on
            // the dark panel.
            rig.poly({{h.x - hw + 1.0, h.y - hh + 1.3},
                      {h.x + hw * 0.45, h.y - hh + 1.3},
                      {h.x + hw * 0.45, h.y + hh - 1.3},
                      {h.x - hw + 1.0, h.y + hh - 1.3}});
        }
        head = h;
        head_r = hh * 1.1;
        face({h.x + 0.2, h.y + 0.1}, hh * 1.05, {h.x - hw * 0.45, h.y + hh * 0.35});
    }
    rig.pop();
}

// Fills in the body for variant v between by0 and by1. Its first part becomes body_part, and the
// flat details pass that on as their parent, so the outline has to be drawn before any detail part
// is opened.
void Build::machine_body(int v, double cx, double bw, double bh, double by0, double by1) {
    Rgba metal = main, trim = accent;
    body_part = part(metal, 2);
    const double c = 1.6;
    // The box of a body with its corners cut.
    auto boxed_body = [&] {
        // Draws into whichever part is open, so callers must use it while body_part is still the
        // current one.
        rig.poly({{cx - bw + c, by0},
                  {cx + bw - c, by0},
                  {cx + bw, by0 + c},
                  {cx + bw, by1 - c},
                  {cx + bw - c, by1},
                  {cx - bw + c, by1},
                  {cx - bw, by1 - c},
                  {cx - bw, by0 + c}});
    };
    if (v == 0) {
        // A doll: a bell of a dress.
        rig.poly(
            {{cx - bw * 0.6, by0}, {cx + bw * 0.6, by0}, {cx + bw * 1.25, by1 + 0.5}, {cx - bw * 1.25, by1 + 0.5}});
        part(trim, 2, kFlat, body_part);
        rig.poly({{cx - bw * 1.3, by1 - 1.4},
                  {cx + bw * 1.3, by1 - 1.4},
                  {cx + bw * 1.3, by1 + 0.5},
                  {cx - bw * 1.3, by1 + 0.5}});
        // The winding key on its back.
        part(hex(0xD8B040), 3);
        rig.capsule({cx + bw * 0.7, by0 + 3}, 0.5, {cx + bw * 1.4, by0 + 2.5}, 0.5);
        rig.ellipse(cx + bw * 1.6, by0 + 1.6, 1.1, 1.6);
        rig.ellipse(cx + bw * 1.6, by0 + 3.6, 1.1, 1.4);
    } else if (v == 2 || v == 7) {
        // A clock: the round face is the body.
        rig.ellipse(cx, (by0 + by1) / 2, bw * 1.2, bh * 1.05);
        part(hex(0xF4F0E0), 2, kFlat, body_part);
        rig.ellipse(cx - 0.5, (by0 + by1) / 2, bw * 0.85, bh * 0.75);
        part(hex(0x303038), 2, kFlat, body_part);
        double my = (by0 + by1) / 2;
        rig.capsule({cx - 0.5, my}, 0.4, {cx - 0.5, my - bh * 0.55}, 0.4);
        rig.capsule({cx - 0.5, my}, 0.4, {cx + bw * 0.45, my + 0.5}, 0.4);
        if (v == 2) {
            part(hex(0xD8B040), 3);
            rig.ellipse(cx - bw * 0.8, by0 + 0.5, 1.8, 1.5);
            rig.ellipse(cx + bw * 0.8, by0 + 0.5, 1.8, 1.5);
        }
    } else if (v == 9) {
        // Coils wound round its body, sparking.
        boxed_body();
        part(hex(0xD88A40), 2, kFlat, body_part);
        // Coil spacing is fixed and does not follow bh. At bh = 6 the last coil starts at by0 +
        // 9.5 on a body 12 tall. The right ends sit 0.8 higher, which gives the winding its slant.
        for (int i = 0; i < 4; ++i) rig.capsule({cx - bw, by0 + 2 + i * 2.5}, 0.6, {cx + bw, by0 + 1.2 + i * 2.5}, 0.6);
        part(glow, 3, kShade | kOutline);
        rig.poly({{cx + bw * 0.2, by0 - 1},
                  {cx + bw * 0.9, by0 - 4.5},
                  {cx + bw * 0.6, by0 - 2.2},
                  {cx + bw * 1.4, by0 - 3.4},
                  {cx + bw * 0.5, by0 - 0.2}});
    } else {
        boxed_body();
        part(trim, 2, kFlat, body_part);
        rig.poly({{cx - bw, by0 + bh * 0.9},
                  {cx + bw, by0 + bh * 0.9},
                  {cx + bw, by0 + bh * 1.25},
                  {cx - bw, by0 + bh * 1.25}});
        part(hex(0x8A7460), 2, kFlat, body_part);
        for (int i = 0; i < 3; ++i) rig.ellipse(cx - bw * 0.6 + i * bw * 0.6, by0 + 1.2, 0.45, 0.45);
        if (v == 4 || v == 8) {
            // A furnace window in the chest.
            part(hex(0xF89030), 2, kFlat, body_part);
            // The window spans 1.2 to 1.8 of bh below the top, so it laps slightly over the belt,
            // which ends at 1.25. It must come after the belt to show whole.
            rig.ellipse(cx - bw * 0.2, by0 + bh * 1.5, bw * 0.4, bh * 0.3);
        }
        if (v == 6) {
            // A rogue's cloak.
            part(shade(hex(0x404050), 0.1), 3);
            rig.poly(
                {{cx - bw * 0.4, by0 - 0.5}, {cx + bw * 1.1, by0}, {cx + bw * 1.8, by1 + 1}, {cx + bw * 0.2, by1}});
        }
    }
}

void Build::golem() {
    const int v = g.variant;  // 0 stone, 1 metal, 2 kiln, 3 meteor
    const double s = ps.stride;
    double bw = 7.0 * g.body_w, bh = 6.5 * g.body_h;
    double L = 4.0 * g.legs;
    // Same box scheme as machine(): half sizes, with the top derived from the bottom. Crouching
    // lowers the body alone, since the legs are measured from kGround, so the body sinks over
    // them.
    double by1 = kGround - L + ps.crouch * 1.8, by0 = by1 - 2 * bh;
    double cx = 17.0;
    Rgba seam = v == 1 ? hex(0xF8A040) : v == 2 ? hex(0xF8C048) : glow;
    auto leg = [&](double x, double sw, bool far) {
        part(far ? far_c(main) : main, far ? 60 : 61);
        // The half height of 0.6 L is more than half the gap, so the leg overlaps the body. With L
        // = 4 its top is 4.4 above the ground, 0.4 inside an uncrouched body.
        rig.ellipse(x + sw, kGround - L * 0.5, 2.4, L * 0.6);
    };
    auto arm = [&](Pt sh, bool far) {
        double up = ps.arms, reach = far ? ps.reach * 0.4 : ps.reach;
        Pt fist{sh.x - 2.0 - 6.0 * reach + (far ? 1 : -1) * s, sh.y + 8.5 - 12.0 * std::max(0.0, up) * (1 - reach)};
        part(far ? far_c(accent) : accent, far ? 62 : 63);
        rig.capsule(sh, 2.0, fist, 1.8);
        part(far ? far_c(main) : main, far ? 62 : 63);
        rig.ellipse(fist.x, fist.y, 2.6, 2.4);
    };
    leg(cx - 3.0, 1.8 * s, true);
    arm({cx - bw * 0.7, by0 + 3.0}, true);
    body_part = part(main, 2);
    if (v == 2) {
        // A kiln: a dome with a fiery mouth and a chimney.
        rig.ellipse(cx, by1 - bh, bw, bh * 1.05);
        part(shade(main, 0.2), 3);
        rig.poly({{cx + bw * 0.2, by0 - 3.0},
                  {cx + bw * 0.7, by0 - 3.0},
                  {cx + bw * 0.75, by0 + 2},
                  {cx + bw * 0.15, by0 + 2}});
        part(seam, 3, kShade | kOutline);
        rig.poly({{cx + bw * 0.3, by0 - 3.0}, {cx + bw * 0.6, by0 - 3.0}, {cx + bw * 0.45, by0 - 6.0 - ps.tail}});
        part(hex(0x301810), 2, kFlat, body_part);
        rig.ellipse(cx - bw * 0.1, by1 - bh * 0.6, bw * 0.45, bh * 0.45);
        part(seam, 2, kFlat, body_part);
        // The fire is smaller than the dark mouth and set lower in it. At bh = 6.5 about 2.1 of
        // dark shows above the fire and barely 0.1 below, so it seems to lie on the kiln's floor.
        rig.ellipse(cx - bw * 0.1, by1 - bh * 0.45, bw * 0.32, bh * 0.28);
    } else {
        Dice d(g.seed ^ 0x601E);
        // Boulders heaped into a body.
        rig.ellipse(cx, by1 - bh, bw, bh);
        rig.ellipse(cx + bw * 0.35, by0 + bh * 0.4, bw * 0.7, bh * 0.6);
        rig.ellipse(cx - bw * 0.5, by0 + bh * 0.55, bw * 0.55, bh * 0.55);
        part(seam, 2, kFlat, body_part);
        for (int i = 0; i < 3; ++i) {
            // Each crack takes four draws in a fixed order, so an added or moved draw shifts the
            // cracks after it. The seed does not involve the pose. At bh = 6.5 a crack starts 3.25
            // to 10.4 below by0 and drops at most 2.5, which ends just above by1.
            double x = cx + d.real(-0.6, 0.6) * bw, y = by0 + d.real(0.5, 1.6) * bh;
            rig.capsule({x, y}, 0.4, {x + d.real(-2, 2), y + d.real(1.0, 2.5)}, 0.4);
        }
        if (v == 1) {
            part(light(main, 0.3), 2, kFlat, body_part);
            for (int i = 0; i < 4; ++i) rig.ellipse(cx - bw * 0.6 + i * bw * 0.4, by0 + bh * 0.3, 0.5, 0.5);
        }
        if (v == 3) {
            part(shade(main, 0.3), 2, kFlat, body_part);
            rig.ellipse(cx + bw * 0.3, by1 - bh * 0.8, 1.6, 1.3);
            rig.ellipse(cx - bw * 0.3, by1 - bh * 1.3, 1.2, 1.0);
            part(seam, 3, kShade | kOutline);
            rig.poly({{cx + bw * 0.4, by0 + 1},
                      {cx + bw * 1.3, by0 - 2.5},
                      {cx + bw * 1.0, by0 + 0.5},
                      {cx + bw * 1.6, by0 + 0.2},
                      {cx + bw * 0.9, by0 + 3}});
        }
    }
    leg(cx + 3.0, -1.8 * s, false);
    double r = 3.4 * g.head;
    // The centre lies about level with the body's top edge, so the lower half of the head is sunk
    // between the shoulders and no neck is needed.
    Pt h{cx - bw * 0.35, by0 + 0.2 + ps.head_dy};
    head = h;
    head_r = r;
    head_part = part(v == 2 ? shade(main, 0.1) : light(main, 0.1), 1);
    rig.ellipse(h.x, h.y, r * 1.1, r * 0.9);
    horns_on(h, r);
    face(h, r, {h.x - r * 0.55, h.y + r * 0.45});
    arm({cx - bw * 0.2, by0 + 3.5}, false);
    back = {cx + bw * 0.4, by0};
    // Repeats the point given to the near arm just above; move both together or the anchor leaves
    // the arm.
    shoulder = {cx - bw * 0.2, by0 + 3.5};
    body_top = by0 - 1;
}

}  // namespace nubra::assetgen::figure
