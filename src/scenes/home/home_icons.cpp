/*
 * Draws small markers pixel by pixel from string patterns instead of cutting them from a picture.
 * The two factories return frame lists whose order matters, because HomeHub::add_marker() and
 * HomePlayer pick frames by number. Whatever sets the sprite's frame, an animation or a direct
 * assignment, draw() uses it as an index into the icon list.
 */
#include "scenes/home/home_icons.hpp"

#include "engine/image.hpp"

namespace nubra {

using engine::Rgba;

IconSprite::IconSprite(std::vector<Icon> frames) : icons_(std::move(frames)) {
    // Counted from icons_, since frames has already been moved from.
    hframes = int(icons_.size());
    centered = true;
}

void IconSprite::draw(engine::DrawContext& ctx, int px, int py) const {
    // A frame number outside the list draws nothing.
    if (frame < 0 || size_t(frame) >= icons_.size()) return;
    const Icon& icon = icons_[size_t(frame)];
    // Centred, the 8 by 8 cell starts 4 pixels left of and above the position: px = 100 covers
    // columns 96 to 103. A negative dy raises the icon.
    int ox = centered ? px - 4 : px, oy = (centered ? py - 4 : py) + icon.dy;
    // The inner loop ends at a row's terminator, so a row may be shorter than 8 characters, but
    // all eight row pointers must be set.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8 && icon.rows[y][x]; ++x)
            if (icon.rows[y][x] == '#') engine::fill_rect(ctx.target, {ox + x, oy + y, 1, 1}, icon.color, ctx.clip);
}

std::string IconSprite::describe() const { return "Icon frame " + std::to_string(frame); }

std::vector<IconSprite::Icon> IconSprite::status_icons() {
    const Icon ill{{"..###...", ".#####..", ".#.#.#..", ".#####..", "..#.#...", "..###...", ".#...#..", "........"},
                   Rgba{40, 120, 50, 255}};
    const Icon injured{{"...##...", "...##...", ".######.", ".######.", "...##...", "...##...", "........", "........"},
                       Rgba{230, 60, 60, 255}};
    const Icon depressed{
        {"....#...", "...##...", "..####..", "..####..", ".######.", "..####..", "...##...", "........"},
        Rgba{80, 140, 240, 255}};
    const Icon happy{{".##.##..", "#######.", "#######.", ".#####..", "..###...", "...#....", "........", "........"},
                     Rgba{250, 110, 170, 255}};
    const Icon asleep{{"#####...", "...#....", "..#.....", ".#......", "#####...", "....###.", ".....#..", "....###."},
                      Rgba{34, 41, 28, 255}};
    const Icon dying{{"..###...", ".#####..", ".#.#.#..", ".#####..", "..###...", "..#.#...", "........", "........"},
                     Rgba{70, 60, 70, 255}};
    const Icon duty{{"...##...", "...##...", "...##...", "...##...", "...##...", "........", "...##...", "........"},
                    Rgba{200, 120, 20, 255}};
    std::vector<Icon> out;
    // i is a copy, so changing dy leaves the frame already pushed alone. Seven icons give 14
    // frames; asleep, the fifth, fills 8 and 9.
    for (Icon i : {ill, injured, depressed, happy, asleep, dying, duty}) {
        out.push_back(i);
        i.dy = -1;  // the second frame bobs up a pixel
        out.push_back(i);
    }
    return out;
}

std::vector<IconSprite::Icon> IconSprite::watching_icons() {
    const Icon watching{
        {"........", "..####..", ".#....#.", "#..##..#", ".#....#.", "..####..", "........", "........"},
        Rgba{34, 41, 28, 255}};
    const Icon away{{"........", "........", "........", "#......#", ".######.", "........", "........", "........"},
                    Rgba{34, 41, 28, 255}};
    return {watching, away};
}

}  // namespace nubra
