/*
 * Runs a text script against the engine line by line, turning commands into input events, waits,
 * screenshots and checks on values. A line yields -1 to go on or an exit code that ends the run.
 * Errors go to the console with script name and line number. Values are reached through callbacks
 * set by the owner; without them the commands that need them fail.
 */
#include "engine/script.hpp"

#include <charconv>
#include <istream>

#include "core/console.hpp"
#include "engine/png.hpp"

namespace nubra::engine {

namespace {

// Microseconds, rounded up from 1000000 / 60.
constexpr int64_t kFrameUs = 16667;  // the headless device draws 60 frames a second

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool safe_file_name(const std::string& n) {
    if (n.empty() || n == "." || n == "..") return false;
    // Unsigned, so that bytes of 0x80 and up, as in UTF-8 names, do not count as negative and fail
    // the test for control characters.
    for (unsigned char c : n)
        if (c == '/' || c == '\\' || c == ':' || c < 32) return false;
    return true;
}

}  // namespace

// Hands the code back so that a caller can report and return in one statement.
int ScriptRunner::fail(int code, int line_no, const std::string& msg) {
    console().err(script_name_ + ":" + std::to_string(line_no) + ": " + msg);
    return code;
}

void ScriptRunner::wait_ms(int64_t ms) {
    if (real_wait) {
        real_wait(double(ms) / 1000.0);
        return;
    }
    int64_t left = ms * 1000;
    while (left > 0 && !engine_.quitting()) {
        // The last step takes what is left: 100 ms is 100000 us, five steps of 16667 and one of
        // 16665.
        int64_t step = std::min(left, kFrameUs);
        engine_.advance(double(step) / 1e6);
        left -= step;
    }
    // Also reached with a wait of 0, which advances nothing.
    engine_.present();
}

bool ScriptRunner::screenshot(const std::string& name) {
    std::error_code ec;
    // The error code overload does not throw; if the directory is missing afterwards, png_save
    // fails and reports it.
    std::filesystem::create_directories(shots_, ec);
    std::string err;
    if (!png_save((shots_ / (name + ".png")).string(), engine_.render(), &err)) {
        console().err("Screenshot " + name + " failed: " + err);
        return false;
    }
    return true;
}

int ScriptRunner::run_line(const std::string& raw, int line_no) {
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') return -1;
    size_t sp = line.find_first_of(" \t");
    std::string cmd = line.substr(0, sp);
    std::string arg = sp == std::string::npos ? "" : trim(line.substr(sp + 1));

    if (cmd == "wait") {
        int64_t ms = 0;
        auto [p, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), ms);
        // Parsing stops at the first character that is no digit, so the end is checked too: "12x"
        // is refused, as is an empty argument.
        if (ec != std::errc() || p != arg.data() + arg.size() || ms < 0)
            return fail(2, line_no, "wait needs a whole number of milliseconds, got '" + arg + "'");
        wait_ms(ms);
    } else if (cmd == "press" || cmd == "hold" || cmd == "release") {
        auto a = action_from_name(arg);
        if (!a) return fail(2, line_no, "unknown button '" + arg + "'");
        // "press" passes both tests and sends a press and a release; "hold" and "release" send one
        // each.
        if (cmd != "release") engine_.handle(InputEvent::press(*a));
        if (cmd != "hold") engine_.handle(InputEvent::release(*a));
    } else if (cmd == "type") {
        // Everything after "type " as it stands, spaces included.
        InputEvent ev;
        ev.type = InputEvent::Type::Text;
        // Taken from the raw line because the trimmed one has lost trailing spaces. The 5 skips
        // "type" and one separator, so two spaces before "hi" give " hi".
        ev.text = sp == std::string::npos ? "" : raw.substr(raw.find_first_not_of(" \t", 0) + 5);
        while (!ev.text.empty() && (ev.text.back() == '\r' || ev.text.back() == '\n')) ev.text.pop_back();
        engine_.handle(ev);
    } else if (cmd == "backspace") {
        InputEvent ev;
        ev.type = InputEvent::Type::Backspace;
        engine_.handle(ev);
    } else if (cmd == "screenshot") {
        if (!safe_file_name(arg)) return fail(2, line_no, "screenshot needs a plain file name, got '" + arg + "'");
        if (!screenshot(arg)) return fail(2, line_no, "could not write screenshot " + arg);
    } else if (cmd == "expect-scene") {
        if (arg.empty()) return fail(2, line_no, "expect-scene needs a scene name");
        if (engine_.current_stem() != arg)
            return fail(1, line_no, "expected scene " + arg + ", shown " + engine_.current_stem());
    } else if (cmd == "print" || cmd == "expect" || cmd == "set") {
        // The path ends at the first blank; the rest is the value, which may contain spaces or be
        // empty.
        size_t vs = arg.find_first_of(" \t");
        std::string path = arg.substr(0, vs);
        std::string value = vs == std::string::npos ? "" : trim(arg.substr(vs + 1));
        if (path.empty()) return fail(2, line_no, cmd + " needs a path");
        if (cmd == "set") {
            if (!write_value) return fail(2, line_no, "set is not available here");
            if (auto err = write_value(path, value)) return fail(2, line_no, *err);
        } else {
            if (!read_value) return fail(2, line_no, cmd + " is not available here");
            auto got = read_value(path);
            if (!got) return fail(2, line_no, "no value at " + path);
            if (cmd == "print") {
                console().out(path + " = " + *got);
            } else if (*got != value) {
                return fail(1, line_no, "expected " + path + " = " + value + ", got " + *got);
            }
        }
    } else {
        return fail(2, line_no, "unknown command '" + cmd + "'");
    }
    // Blank lines and comments have returned earlier, so they do not trigger this check.
    if (after_command)
        if (auto err = after_command()) return fail(1, line_no, *err);
    return -1;
}

int ScriptRunner::run(std::istream& in, const std::string& script_name) {
    script_name_ = script_name;
    std::string line;
    int no = 0;
    while (std::getline(in, line)) {
        ++no;
        int rc = run_line(line, no);
        if (rc >= 0) return rc;
        // Quitting counts as a normal end, and the remaining lines are not run.
        if (engine_.quitting()) return 0;
    }
    return 0;
}

}  // namespace nubra::engine
