// Upright folk and what they carry.
#include <algorithm>
#include <cmath>

#include "creature_build.hpp"

namespace nubra::assetgen::figure {

// Builds a standing figure, a lizard or a body with another animal's head, by adding shapes to rig
// from the far side to the near side. upright works out hip, body and head positions from the pose
// in ps and the build in g, then calls the gear methods where their layer belongs. The gear
// methods test g.gear separately, so one value can dress back, head and hand together. Drawing the
// near arm stores hand_pt, which gear_hand needs, so the arm comes first. The figure faces towards
// smaller x, and smaller y is higher.
void Build::upright(bool lizard) {
    const double s = ps.stride;
    // The fold is a switch, not a blend: the legs shorten to 45% only once the crouch reaches
    // 0.99. With g.legs at 1 and no lizard, a crouch of 0.98 leaves the hip 6.4 - 2.45 = 3.95
    // above the ground, while a crouch of 1 leaves it 2.88 - 2.5 = 0.38 above.
    const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
    double L = (lizard ? 5.6 : 6.4) * g.legs * (1 - 0.55 * fold);
    double rx = 4.6 * g.body_w, ry = 5.4 * g.body_h;
    double crouch = ps.crouch * 2.5;
    double hipy = kGround - L + crouch;
    double cx = 16.5, cy = hipy - ry * 0.55;
    double r = (lizard ? 4.2 : 4.8) * g.head;
    Pt h{cx - 0.8 - (lizard ? 1.6 : 0), cy - ry - r * 0.55 + ps.head_dy};
    // Eating replaces the head position outright, so ps.head_dy no longer counts. The head drops
    // towards the chest and, unless it is a lizard's, which is already that far out, also moves
    // forward.
    if (ps.eat > 0) h = {cx - 2.4, cy - ry - r * 0.2 + 1.2};
    double thick = (lizard ? 1.7 : 1.45) * std::sqrt(g.body_w);
    double lean = lizard ? -0.12 : 0;
    Rgba cloth = g.info.family == "Beastkin" ? mix(accent, hex(0xE8E0D0), 0.2) : accent;
    // The lean turns about the hip and lasts until the pop before the head. The near arm, added
    // after the head, has to apply the same lean again.
    rig.push(about({cx, hipy}, rotate(lean)));
    auto leg2 = [&](double x, double swing, bool far) {
        // A foot lifts only while it swings forward, towards smaller x. At a stride of 1 the near
        // leg swings -2.4 and lifts 1.2, while the far leg swings 2.4 and stays down.
        double lift = swing < 0 ? std::min(1.6, -swing * 0.5) : 0.0;
        Pt f{x + swing, kGround - 1.0 - lift};
        // A folded leg drops the swing at the foot and plants it 2.5 in front of the hip.
        if (fold > 0) f = {x - 2.5, kGround - 1.0};
        Pt knee{x + swing * 0.3 - ps.crouch * 2.0 - fold * 1.5, (hipy + f.y) / 2};
        part(far ? far_c(main) : main, far ? 60 : 61);
        rig.capsule({x, hipy}, thick * 1.1, knee, thick);
        rig.capsule(knee, thick, f, thick * 0.9);
        part(far ? far_c(feet) : feet, far ? 60 : 61);
        rig.ellipse(f.x - 0.7, f.y + 0.2, thick * 1.4, thick * 0.75);
    };
    auto arm = [&](Pt sh, bool far) {
        double up = ps.arms, reach = far ? ps.reach * 0.4 : ps.reach;
        double swing = (far ? 1 : -1) * s * 1.6;
        // Raising and reaching compete. With ps.arms at 1 and no reach the hand lies 4.8 - 9 =
        // -4.2 from the shoulder, so above it. A near arm at full reach cancels the raise and
        // holds the hand 4.8 below the shoulder, 6 further forward. A negative ps.arms lifts the
        // hand slightly, by 1 at -1.
        Pt hand{sh.x - 0.8 - 6.0 * reach + swing,
                sh.y + 4.8 - 9.0 * std::max(0.0, up) * (1 - reach) + 1.0 * std::min(0.0, up)};
        // Keeping the elbow off the midpoint leaves the arm bent: always behind it, and above it
        // when raised, below it otherwise.
        Pt elbow{(sh.x + hand.x) / 2 + 0.8, (sh.y + hand.y) / 2 + (up > 0 ? -0.3 : 0.6)};
        part(far ? far_c(main) : main, far ? 62 : 63);
        rig.capsule(sh, thick * 0.85, elbow, thick * 0.75);
        rig.capsule(elbow, thick * 0.75, hand, thick * 0.75);
        part(far ? far_c(feet) : feet, far ? 62 : 63);
        rig.ellipse(hand.x, hand.y, thick * 0.95, thick * 0.9);
        if (!far)
            hand_pt = hand;
        else
            far_hand = hand;
    };
    Pt sh_near{cx + rx * 0.1, cy - ry * 0.55}, sh_far{cx - rx * 0.7, cy - ry * 0.6};
    gear_back(h, r, {cx, cy}, rx, ry);
    if (g.back == back::Shell) {
        // A shell (or a pangolin's scales) carried on the back.
        int sh = part(accent, 4);
        rig.ellipse(cx + rx * 0.75, cy - ry * 0.1, rx * 0.8, ry * 1.05);
        // Passing sh, the index returned for the shell, links the stripes to that part. body_part
        // and robe serve the same purpose further down.
        part(shade(accent, 0.35), 4, kFlat, sh);
        for (int i = -1; i <= 1; ++i)
            rig.capsule({cx + rx * 0.2, cy + i * ry * 0.5}, 0.45, {cx + rx * 1.5, cy + i * ry * 0.5 - 0.5}, 0.45);
    }
    arm(sh_far, true);
    leg2(cx - 1.8, 2.4 * s, true);
    if (lizard) {
        part(main, 30);
        double tl = 9.0;
        // The two pieces share a joint and its radius of 1.3; both copies have to stay equal or
        // the tail breaks there. The tip moves 2.5 per unit of ps.tail against 1.2 at the joint,
        // so the end whips more.
        rig.capsule({cx + rx * 0.4, cy + ry * 0.45}, 2.2, {cx + tl * 0.6, kGround - 2.0 - ps.tail * 1.2}, 1.3);
        rig.capsule({cx + tl * 0.6, kGround - 2.0 - ps.tail * 1.2}, 1.3, {cx + tl, kGround - 1.0 - ps.tail * 2.5}, 0.5);
        back_on({cx + rx * 0.4, cy - ry * 0.8}, {cx + rx * 0.9, cy + ry * 0.2}, 4, 1.8);
    } else {
        tail_on({cx + rx * 0.7, cy + ry * 0.45}, 5.0, 0.9);
    }
    body_part = part(main, 2);
    rig.ellipse(cx, cy, rx, ry);
    part(belly, 2, kShade | kFlat, body_part);
    rig.ellipse(cx - rx * 0.35, cy + ry * 0.1, rx * 0.55, ry * 0.7);
    // Clothes: a tunic with a belt for the beast folk, the lizard folk's by their gear.
    if (!lizard || g.gear != 0) {
        int robe = part(cloth, 2, kShade, body_part);
        rig.ellipse(cx, cy + ry * 0.45, rx * 1.1, ry * 0.7);
        part(shade(cloth, 0.35), 2, kFlat, robe);
        rig.capsule({cx - rx, cy + ry * 0.05}, 0.5, {cx + rx, cy + ry * 0.05}, 0.5);
    }
    leg2(cx + 1.4, -2.4 * s, false);
    rig.pop();
    // These anchors hold coordinates without the lean, so on a lizard they lie slightly off the
    // leaned body.
    back = {cx + rx * 0.5, cy - ry * 0.9};
    shoulder = sh_near;
    body_top = cy - ry;
    if (lizard) {
        // tilt_head leaves its transform in force, and the pop at the end of the branch removes
        // it. What should turn with the head goes between the two.
        tilt_head(h, r);
        horns_back(h, r);
        head_part = part(main, 1);
        rig.ellipse(h.x, h.y, r, r * 0.88);
        Pt mouth = snout_on(h, r);
        // Crown horns take the place of the crest. Its tip lies 1.7r behind and 0.7r above the
        // head's centre when grow is 0, and 2.0r and 0.9r when it is 1.
        if (g.horns != horn::Crown) {
            // A crest swept back off the skull, as a lizard's: standing up it
            // would read as a pointed hat.
            part(accent, 19);
            rig.poly({{h.x - 0.2 * r, h.y - 0.8 * r},
                      {h.x + 0.8 * r, h.y - 0.45 * r},
                      {h.x + (1.7 + 0.3 * grow) * r, h.y - (0.7 + 0.2 * grow) * r},
                      {h.x + 0.6 * r, h.y - 1.0 * r}});
        }
        gear_head(h, r);
        face(h, r, mouth);
        food_at(mouth);
        rig.pop();
    } else if (g.head_kind == Kind::Frog || g.head_kind == Kind::Toad) {
        // A frog's head: wide, the eyes on bumps on top.
        tilt_head(h, r);
        head_part = part(main, 1);
        rig.ellipse(h.x, h.y + 0.2 * r, r * 1.15, r * 0.8);
        Pt b1{h.x - r * 0.6, h.y - r * 0.55}, b2{h.x + r * 0.3, h.y - r * 0.6};
        rig.ellipse(b1.x, b1.y, r * 0.42, r * 0.42);
        rig.ellipse(b2.x, b2.y, r * 0.45, r * 0.45);
        part(light(belly, 0.2), 1, kFlat, head_part);
        rig.ellipse(h.x - r * 0.3, h.y + 0.7 * r, r * 0.7, r * 0.25);
        // The eyes are placed from the centres of their bumps, so a bump and its eye move
        // together.
        rig.decal(DecalKind::Eye, {b1.x - 0.6, b1.y - 0.8}, 0, true);
        rig.decal(DecalKind::Eye, {b2.x - 0.9, b2.y - 0.8}, 0, false);
        rig.decal(DecalKind::Mouth, {h.x - r * 1.0, h.y + r * 0.35});
        face_extras(h, r, {h.x - r * 1.0, h.y + r * 0.35});
        food_at({h.x - r * 0.9, h.y});
        gear_head(h, r);
        rig.pop();
    } else {
        animal_head(h, r, true);
        // animal_head has finished by now, so the tilt is applied again about the same centre to
        // make wool and headgear follow the head.
        rig.push(about(h, rotate(ps.head_tilt)));
        if (g.head_kind == Kind::Sheep) {
            // A cap of wool between the ears.
            part(mix(light(main, 0.55), hex(0xFFFFFF), 0.4), 15);
            // Four lumps run from -0.6r to 0.75r across the skull, the odd ones 0.3 higher to keep
            // the edge uneven.
            for (int i = 0; i < 4; ++i)
                rig.ellipse(h.x - 0.6 * r + i * 0.45 * r, h.y - 0.8 * r - (i % 2) * 0.3, 0.4 * r, 0.35 * r);
        }
        gear_head(h, r);
        rig.pop();
    }
    rig.push(about({cx, hipy}, rotate(lean)));
    // The near arm follows the head so that it can pass in front of it. gear_hand runs inside the
    // same lean because hand_pt is stored without it; after the pop the item would leave a
    // lizard's hand.
    arm(sh_near, false);
    gear_hand(hand_pt);
    rig.pop();
}

void Build::gear_back(Pt h, double r, Pt body, double rx, double ry) {
    (void)h;
    (void)r;
    if (g.gear == kCape || g.gear == kMantle) {
        part(g.gear == kMantle ? hex(0xA02838) : shade(accent, 0.2), 5);
        // The top edge follows the body but the hem is measured from the ground, so the cloth
        // shortens by itself when the figure crouches.
        rig.poly({{body.x - rx * 0.3, body.y - ry * 0.9},
                  {body.x + rx * 0.9, body.y - ry * 0.8},
                  {body.x + rx * 1.8, kGround - 1.5},
                  {body.x - rx * 0.2, kGround - 2.5}});
    }
    if (g.gear == kPack) {
        part(hex(0x9A6A3A), 5);
        rig.poly({{body.x + rx * 0.4, body.y - ry * 0.8},
                  {body.x + rx * 1.6, body.y - ry * 0.7},
                  {body.x + rx * 1.6, body.y + ry * 0.4},
                  {body.x + rx * 0.5, body.y + ry * 0.5}});
        part(hex(0xC89050), 5, kFlat);
        rig.ellipse(body.x + rx * 1.1, body.y - ry * 0.9, rx * 0.6, 1.2);
    }
}

// Headgear is laid out mostly in multiples of r, so it fits heads of different sizes, and it
// relies on the caller having the head tilt in force. Gear without a case here, such as kSpear,
// adds nothing.
void Build::gear_head(Pt h, double r) {
    switch (g.gear) {
        case kHat: {
            part(hex(0x3A2C58), 25);
            rig.poly({{h.x - 1.4 * r, h.y - 0.55 * r},
                      {h.x + 1.3 * r, h.y - 0.6 * r},
                      {h.x + 0.9 * r, h.y - 0.9 * r},
                      {h.x + 0.9 * r, h.y - 2.6 * r},
                      {h.x - 0.9 * r, h.y - 0.95 * r}});
            part(glow, 25, kFlat);
            rig.ellipse(h.x + 0.3 * r, h.y - 1.1 * r, 0.7, 0.6);
            break;
        }
        case kShield: {
            part(hex(0xA8B0BC), 25);
            rig.poly({{h.x - 1.05 * r, h.y - 0.25 * r},
                      {h.x - 0.9 * r, h.y - 0.95 * r},
                      {h.x, h.y - 1.15 * r},
                      {h.x + 0.9 * r, h.y - 0.95 * r},
                      {h.x + 1.05 * r, h.y - 0.1 * r}});
            part(hex(0xD04848), 25);
            rig.capsule({h.x, h.y - 1.1 * r}, 0.7, {h.x + 0.9 * r, h.y - 1.9 * r}, 0.5);
            break;
        }
        case kHood: {
            part(shade(accent, 0.35), 25);
            rig.poly({{h.x - 1.1 * r, h.y - 0.1 * r},
                      {h.x - 0.6 * r, h.y - 1.05 * r},
                      {h.x + 0.6 * r, h.y - 1.1 * r},
                      {h.x + 1.6 * r, h.y - 0.3 * r},
                      {h.x + 1.1 * r, h.y + 0.6 * r}});
            break;
        }
        case kGoggles: {
            part(hex(0x6A4A30), 25, kFlat);
            rig.capsule({h.x - 1.0 * r, h.y - 0.45 * r}, 0.4, {h.x + 1.0 * r, h.y - 0.6 * r}, 0.4);
            part(hex(0xC8E0F0), 25);
            rig.ellipse(h.x - 0.35 * r, h.y - 0.6 * r, 1.3, 1.1);
            break;
        }
        case kStraw: {
            part(hex(0xE8C868), 25);
            rig.ellipse(h.x, h.y - 0.7 * r, 1.55 * r, 0.32 * r);
            rig.ellipse(h.x + 0.1 * r, h.y - 1.0 * r, 0.75 * r, 0.5 * r);
            part(hex(0xC04838), 25, kFlat);
            rig.capsule({h.x - 0.6 * r, h.y - 0.75 * r}, 0.4, {h.x + 0.8 * r, h.y - 0.78 * r}, 0.4);
            break;
        }
        case kSailor: {
            part(hex(0xF4F4F0), 25);
            rig.ellipse(h.x + 0.1 * r, h.y - 0.85 * r, 0.95 * r, 0.45 * r);
            part(hex(0x2848A0), 25);
            rig.capsule({h.x - 0.9 * r, h.y - 0.6 * r}, 0.55, {h.x + 1.0 * r, h.y - 0.62 * r}, 0.55);
            break;
        }
        case kPick: {
            part(hex(0xE8B830), 25);
            rig.ellipse(h.x, h.y - 0.65 * r, 1.1 * r, 0.6 * r);
            part(hex(0xFFF4B0), 25, kShade | kOutline);
            rig.ellipse(h.x - 0.75 * r, h.y - 0.85 * r, 0.9, 0.9);
            break;
        }
        case kMantle:
        case kRune:
            // A mantle brings horns at any growth, a rune only once grow passes 0.9.
            if (grow > 0.9 || g.gear == kMantle) horns_on(h, r * 0.9);
            break;
        case kBand: {
            part(hex(0xD04848), 25, kFlat);
            rig.capsule({h.x - 0.95 * r, h.y - 0.5 * r}, 0.55, {h.x + 0.95 * r, h.y - 0.6 * r}, 0.55);
            // Only the loose end moves with the stride; the band on the head stays put.
            rig.capsule({h.x + 0.9 * r, h.y - 0.6 * r}, 0.5, {h.x + 1.8 * r, h.y - 0.2 * r + ps.stride}, 0.4);
            break;
        }
        default: break;
    }
}

// Held items use fixed offsets from the hand and do not scale with the build. Gear such as kHat
// has no case and leaves the hand empty.
void Build::gear_hand(Pt hp) {
    switch (g.gear) {
        case kStaff:
        case kRune: {
            haft({hp.x + 0.3, hp.y + 6.0}, {hp.x - 0.4, hp.y - 8.0}, 0.55);
            part(g.gear == kRune ? glow : hex(0x68C048), 64, kShade | kOutline);
            // The orb's centre is 0.8 above the shaft's end and its radius is 1.6, so it covers
            // the joint.
            rig.ellipse(hp.x - 0.5, hp.y - 8.8, 1.6, 1.6);
            break;
        }
        case kShield: {
            part(hex(0x9AA4B4), 64);
            rig.poly({{hp.x - 2.8, hp.y - 3.5},
                      {hp.x + 2.2, hp.y - 3.5},
                      {hp.x + 2.2, hp.y + 1.5},
                      {hp.x - 0.3, hp.y + 4.2},
                      {hp.x - 2.8, hp.y + 1.5}});
            // The last index in rig.parts is the shield plate just added. Another part added in
            // between would take the stripe's link.
            part(accent, 64, kFlat, int(rig.parts.size() - 1));
            rig.capsule({hp.x - 0.3, hp.y - 3.0}, 0.6, {hp.x - 0.3, hp.y + 3.4}, 0.6);
            break;
        }
        case kSpear: {
            haft({hp.x + 1.0, hp.y + 5.0}, {hp.x - 1.2, hp.y - 9.0}, 0.45);
            part(hex(0xD8E0E8), 64);
            // The blade's base starts below the haft's end at hp.y - 9.0, so no gap shows.
            rig.poly({{hp.x - 2.2, hp.y - 8.5}, {hp.x - 0.2, hp.y - 8.7}, {hp.x - 1.6, hp.y - 12.0}});
            break;
        }
        case kFalcon: {
            part(hex(0x8A6A48), 64);
            rig.ellipse(hp.x - 0.5, hp.y - 2.2, 1.8, 1.6);
            // The wing tip rises with ps.arms, by 2 at 1.
            rig.poly({{hp.x + 0.5, hp.y - 3.0}, {hp.x + 3.5, hp.y - 4.0 - ps.arms * 2}, {hp.x + 1.0, hp.y - 1.2}});
            part(hex(0xE8C040), 64);
            rig.poly({{hp.x - 2.0, hp.y - 2.6}, {hp.x - 2.0, hp.y - 1.8}, {hp.x - 3.2, hp.y - 2.1}});
            break;
        }
        case kStraw: {
            haft({hp.x + 0.5, hp.y + 5.0}, {hp.x - 0.4, hp.y - 7.0}, 0.45);
            part(hex(0xA8B0B8), 64);
            rig.poly({{hp.x - 0.4, hp.y - 7.0}, {hp.x - 3.4, hp.y - 6.4}, {hp.x - 0.6, hp.y - 5.6}});
            break;
        }
        case kPick: {
            haft({hp.x + 0.5, hp.y + 1.0}, {hp.x - 0.5, hp.y - 6.5}, 0.45);
            part(hex(0xA8B0B8), 64);
            // The head is 1.0 thick in the middle, from -7.2 to -6.2, and narrows to its two tips;
            // the haft ends between the edges at -6.5.
            rig.poly({{hp.x - 4.2, hp.y - 5.0},
                      {hp.x - 0.5, hp.y - 7.2},
                      {hp.x + 3.0, hp.y - 5.2},
                      {hp.x - 0.5, hp.y - 6.2}});
            break;
        }
        case kGoggles: {
            part(hex(0xA8B0B8), 64);
            rig.capsule({hp.x, hp.y}, 0.5, {hp.x - 1.0, hp.y - 4.5}, 0.5);
            rig.ellipse(hp.x - 1.0, hp.y - 5.0, 1.3, 1.0);
            break;
        }
        case kSailor: {
            part(hex(0x7A8898), 64);
            rig.capsule({hp.x, hp.y - 1}, 0.5, {hp.x, hp.y + 4.5}, 0.5);
            rig.capsule({hp.x - 2.0, hp.y + 4.0}, 0.5, {hp.x + 2.0, hp.y + 4.0}, 0.5);
            rig.capsule({hp.x - 1.8, hp.y}, 0.45, {hp.x + 1.8, hp.y}, 0.45);
            break;
        }
        case kPack: {
            part(hex(0xF0D070), 64);
            rig.ellipse(hp.x - 0.5, hp.y - 1.0, 1.6, 1.6);
            break;
        }
        default: break;
    }
}

}  // namespace nubra::assetgen::figure
