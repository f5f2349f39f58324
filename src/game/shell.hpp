// The handheld around every screen: frame and skin, the screen's two sheets, the
// mode icons, the views, the beeper and the music box, the window-reset key.
// Whatever a screen sets here carries over into the screens that follow.
#pragma once

#include <string>

#include "engine/engine.hpp"

namespace nubra {

class Global;

class Shell {
public:
    Shell(engine::Engine& engine, Global& global);

    // Views.
    void camera_base();
    void camera_full();
    void camera_wide();

    // Skin and sheets.
    void change_shell();
    void change_sheet();
    void blank_sheet();

    // Mode icons.
    void icon_on() { set_icon(0); }
    void icon_off() { set_icon(1); }
    void icon_info() { set_icon(2); }
    void icon_gear() { set_icon(3); }
    void icon_play() { set_icon(4); }
    void icon_menu() { set_icon(5); }
    int icon_frame() const;

    // Sound settings: only the level changes.
    void mute_sfx();
    void unmute_sfx();
    void mute_music();
    void unmute_music();

    // Window.
    void reset_position();

    // The beeper.
    void beeper_accept() { beep("accept.wav"); }
    void beeper_cancel() { beep("cancel.wav"); }
    void beeper_select() { beep("select.wav"); }
    void beeper_intro() { beep("intro.wav"); }
    void beeper_load() { beep("load.wav"); }
    void beeper_save() { beep("save.wav"); }
    void beeper_alert() { beep("alert.wav"); }
    void beeper_alarm() { beep("alarm.wav"); }
    void beeper_blast() { beep("blast1.wav"); }
    void beeper_win() { beep("win.wav"); }
    void beeper_lose() { beep("lose.wav"); }
    void beeper_level() { beep("level.wav"); }
    void beeper_find() { beep("find.wav"); }
    void beeper_evolve() { beep("evolve.wav"); }
    void beeper_liftoff() { beep("liftoff.wav"); }
    void beeper_gleam() { beep("gleam.wav"); }
    void beeper_battle() { beep("battle.wav"); }
    void beeper_death() { beep("death.wav"); }
    void beeper_hit() { beep("hit.wav"); }
    void beeper_hit_strong() { beep("hitstrong.wav"); }
    void beeper_hit_weak() { beep("hitweak.wav"); }
    void beeper_hit_less() { beep("hitless.wav"); }
    void beeper_fire() { beep("fire.wav"); }
    void beeper_pickup() { beep("pickup.wav"); }
    void beeper_devolve() { beep("devolve.wav"); }

    // What the device shows now (for tests and the runner).
    const std::string& frame_picture() const { return frame_->texture; }
    const std::string& background_sheet() const { return bg_->texture; }
    const std::string& foreground_sheet() const { return fg_->texture; }
    bool foreground_visible() const { return fg_->visible; }
    bool frame_layer_visible() const;

private:
    void beep(const char* file);
    void set_icon(int frame);
    int64_t sheet_id_of(int64_t skin);  // SheetID of that row of the skin table

    engine::Engine& engine_;
    Global& global_;
    engine::Sprite* frame_;
    engine::Sprite* bg_;
    engine::Sprite* fg_;
    engine::Sprite* icons_;
    bool sheet_reported_ = false;
};

// Moves the window with the mouse, on Windows and macOS only.
class DragHandler {
public:
    enum class State { Idle, Pressed, Dragging };
    // Only where the window can be moved by hand: Windows and OSX.
    DragHandler(engine::Engine& engine, const std::string& platform);
    void on_input(const engine::InputEvent& ev);
    void on_frame();
    State state() const { return state_; }

private:
    engine::Engine& engine_;
    bool active_;
    State state_ = State::Idle;
    int press_x_ = 0, press_y_ = 0;
    int pointer_x_ = 0, pointer_y_ = 0;
};

}  // namespace nubra
