/*
 * Drives the device drawn around the current screen. The Shell constructor puts four sprites into
 * engine layers; later calls swap their textures or frames, choose the current camera, set player
 * volumes and start beeps. A skin change takes two calls, change_shell for the frame and
 * change_sheet for the two sheets, and both read the skin from Global when called. DragHandler
 * works apart from Shell: input events move its state and record the pointer, and the frame
 * listener turns the recorded offset into a window move.
 */
#include "game/shell.hpp"

#include "core/console.hpp"
#include "game/global.hpp"

namespace nubra {

using engine::CameraId;
using engine::Layer;
using engine::Player;

namespace {
// About one ten-thousandth of full amplitude, since 10^(-80/20) = 0.0001. Muting turns a player
// down without stopping it, and 0.0 dB brings back the plain level.
constexpr double kMutedDb = -80.0;
std::string sheet_path(int64_t id, const char* side) {
    return "res/shell/screen_" + std::to_string(id) + "_" + side + ".png";
}
}  // namespace

Shell::Shell(engine::Engine& engine, Global& global) : engine_(engine), global_(global) {
    bg_ = &engine_.layer(Layer::ScreenBack).add<engine::Sprite>();
    bg_->x = engine::kScreenRect.x;
    bg_->y = engine::kScreenRect.y;
    fg_ = &engine_.layer(Layer::ScreenFront).add<engine::Sprite>();
    fg_->x = engine::kScreenRect.x;
    fg_->y = engine::kScreenRect.y;
    frame_ = &engine_.layer(Layer::Frame).add<engine::Sprite>("res/shell/shell_0.png");
    icons_ = &engine_.layer(Layer::Icons).add<engine::Sprite>("res/shell/icons.png", 6, 1);
    icons_->x = 20;
    icons_->y = 28;
    icons_->frame = 1;
    // The device as it leaves the factory: skin 0's sheets, icons dark, base view.
    // The skin table is read here, once; skin 0 is the device's own.
    int64_t sheet = sheet_id_of(0);
    bg_->texture = sheet_path(sheet, "bg");
    fg_->texture = sheet_path(sheet, "fg");

    // The listener keeps this object's address and nothing here removes it, so a Shell must stay
    // where it is for as long as the engine delivers input.
    engine_.add_input_listener([this](const engine::InputEvent& ev) {
        if (ev.pressed(engine::Action::KeyboardReset)) reset_position();
    });
}

void Shell::camera_base() {
    engine_.camera(CameraId::Wide).current = false;
    engine_.camera(CameraId::Full).current = false;
    engine_.layer(Layer::Frame).visible = true;
}

void Shell::camera_full() {
    engine_.camera(CameraId::Wide).current = false;
    engine_.camera(CameraId::Full).current = true;
    engine_.layer(Layer::Frame).visible = false;
}

void Shell::camera_wide() {
    engine_.camera(CameraId::Full).current = false;
    engine_.camera(CameraId::Wide).current = true;
    engine_.layer(Layer::Frame).visible = true;
}

bool Shell::frame_layer_visible() const { return engine_.layer(Layer::Frame).visible; }

void Shell::change_shell() { frame_->texture = "res/shell/shell_" + std::to_string(global_.skin()) + ".png"; }

int64_t Shell::sheet_id_of(int64_t skin) {
    const Table& t = global_.table("shell");
    // A skin with no row quietly takes sheet 1, the blank pair. A row whose SheetID is negative or
    // not a whole number takes it too, but with a message.
    if (!t.has_row(skin)) return 1;
    const Value& id = t.cell(skin, "SheetID");
    if (id.is_int() && id.i() >= 0) return id.i();
    // A broken row: the blank pair keeps the screen readable.
    if (!sheet_reported_) console().err("table shell: row " + std::to_string(skin) + " has no sheet number");
    sheet_reported_ = true;
    return 1;
}

void Shell::change_sheet() {
    // Undoes blank_sheet, which hides the front sheet; without this the new texture would go to an
    // invisible sprite.
    fg_->visible = true;
    int64_t id = sheet_id_of(global_.skin());  // a row of the table, or 0
    fg_->texture = sheet_path(id, "fg");
    bg_->texture = sheet_path(id, "bg");
}

void Shell::blank_sheet() {
    fg_->visible = false;
    fg_->texture = sheet_path(1, "fg");
    bg_->texture = sheet_path(1, "bg");
}

void Shell::set_icon(int frame) { icons_->frame = frame; }
int Shell::icon_frame() const { return icons_->frame; }

void Shell::mute_sfx() { engine_.set_volume(Player::Beeper, kMutedDb); }
void Shell::unmute_sfx() { engine_.set_volume(Player::Beeper, 0.0); }
void Shell::mute_music() { engine_.set_volume(Player::MusicBox, kMutedDb); }
void Shell::unmute_music() { engine_.set_volume(Player::MusicBox, 0.0); }

void Shell::reset_position() {
    auto [x, y] = engine_.window_position();
    std::string where = "(";  // built up: gcc 12 -O3 misreads "(" + std::string as overlapping
    where += std::to_string(x);
    where += ", ";
    where += std::to_string(y);
    where += ")";
    console().out(where);
    engine_.set_window_position(0, 0);
    console().out("Reset window position!");
}

void Shell::beep(const char* file) { engine_.play(Player::Beeper, std::string("res/snd/sfx/") + file); }

DragHandler::DragHandler(engine::Engine& engine, const std::string& platform)
    : engine_(engine), active_(platform == "Windows" || platform == "OSX") {
    if (!active_) return;
    engine_.add_input_listener([this](const engine::InputEvent& ev) { on_input(ev); });
    engine_.add_frame_listener([this](double) { on_frame(); });
}

void DragHandler::on_input(const engine::InputEvent& ev) {
    using T = engine::InputEvent::Type;
    if (!active_ || (ev.type != T::MouseButton && ev.type != T::MouseMotion)) return;
    pointer_x_ = ev.x;
    pointer_y_ = ev.y;
    if (state_ == State::Idle && ev.type == T::MouseButton && ev.down && ev.button == 1) {
        state_ = State::Pressed;
        press_x_ = ev.x;
        press_y_ = ev.y;
    }
    // These two tests run one after the other on purpose. A click without movement leaves the
    // state Pressed after the release; the next motion makes it Dragging here, and the line below
    // puts it back to Idle in the same event because the left button is no longer held. Holding a
    // second button ends a drag too.
    if (state_ == State::Pressed && ev.type == T::MouseMotion) state_ = State::Dragging;
    if (state_ == State::Dragging && ev.buttons != engine::kMouseLeft) state_ = State::Idle;
}

void DragHandler::on_frame() {
    if (!active_ || state_ != State::Dragging) return;
    // With the press at (100, 50) and the pointer now at (130, 45) the window moves by (30, -5).
    // The recorded pointer is then set back to the press point, so the next frame without motion
    // sees 0 and 0 and doesn't apply the same offset again.
    int dx = pointer_x_ - press_x_, dy = pointer_y_ - press_y_;
    if (dx == 0 && dy == 0) return;
    auto [x, y] = engine_.window_position();
    engine_.set_window_position(x + dx, y + dy);
    // The window moved under the pointer: it is back over the press point.
    pointer_x_ = press_x_;
    pointer_y_ = press_y_;
}

}  // namespace nubra
