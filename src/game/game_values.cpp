// Values reached by a dotted path, for the scripted runner's print, expect and set.
#include <charconv>

#include "core/serial.hpp"
#include "game/game.hpp"

namespace nubra {

namespace {

// Turns dotted paths such as Nubra.Party.1.Core.Level into lists of keys, then reads the value
// there as serialized text or stores one parsed from text. The first segment picks the root: the
// save record, the device record, the transient members or, for reading alone, a few facts about
// the shell. A read answers nullopt when the path leads nowhere; a write answers nullopt on
// success and an error text otherwise. The binding at the end gives both to a script runner as
// callbacks that hold the game by reference, so the game must outlive them.
Path split(const std::string& path) {
    Path p;
    size_t pos = 0;
    // With <= an empty path still yields one empty segment, and "a." yields "a" and "", so the
    // result has at least one key.
    while (pos <= path.size()) {
        size_t dot = path.find('.', pos);
        if (dot == std::string::npos) dot = path.size();
        std::string seg = path.substr(pos, dot - pos);
        int64_t n = 0;
        auto [end, ec] = std::from_chars(seg.data(), seg.data() + seg.size(), n);
        // The number must fill the whole segment: "12" and "-1" become whole-number keys, while
        // "1a", "+1" or a number too large for 64 bits stay text.
        if (!seg.empty() && ec == std::errc() && end == seg.data() + seg.size())
            p.emplace_back(n);  // party slots and cells are whole-number keys
        else
            p.emplace_back(seg);
        pos = dot + 1;
    }
    return p;
}

// The transient members of `global` as values, for reading.
std::optional<Value> global_member(Game& g, const std::string& name) {
    Global& gl = g.global;
    if (name == "Screen") return Value(gl.Screen);
    if (name == "Select") return Value(gl.Select);
    if (name == "Selected") return gl.Selected;
    if (name == "isActionable") return Value(gl.isActionable);
    if (name == "isDebug") return Value(gl.isDebug);
    if (name == "BattlerData") return gl.BattlerData;
    if (name == "TempData") return gl.TempData;
    // Only the file name is given, so what a script prints does not depend on the user folder.
    if (name == "SavePath") return Value(gl.SavePath.filename().string());
    if (name == "MemoryPath") return Value(gl.MemoryPath.filename().string());
    if (name == "scene") return Value(g.engine.current_stem());
    return std::nullopt;
}

// Covers the members that are themselves a Value. Screen, Select and the two flags have plain C++
// types and are set in write_game_value; for them, as for the file paths and the scene, this gives
// nullptr.
Value* global_member_mut(Game& g, const std::string& name) {
    Global& gl = g.global;
    if (name == "Selected") return &gl.Selected;
    if (name == "BattlerData") return &gl.BattlerData;
    if (name == "TempData") return &gl.TempData;
    return nullptr;
}

}  // namespace

std::optional<std::string> read_game_value(Game& game, const std::string& path) {
    Path p = split(path);
    if (p.empty() || !p[0].is_text()) return std::nullopt;
    const std::string root = p[0].as_text();
    Path rest(p.begin() + 1, p.end());
    if (root == "Nubra" || root == "Tavik") {
        // Going through N() or T() means a key the record lacks reads as its default.
        Ref r = root == "Nubra" ? game.global.N() : game.global.T();
        for (const Key& k : rest) r = r[k];
        const Value* found = r.find();
        // A nil is reported as a value only where the place exists; otherwise it counts as nothing
        // found.
        if (!found || (!r.exists() && found->is_nil())) return std::nullopt;
        return serialize(*found);
    }
    if (root == "shell" && rest.size() == 1 && rest[0].is_text()) {
        // What the device shows, for scripts that check a skin or the icons.
        const std::string& m = rest[0].as_text();
        const Shell& sh = game.shell;
        if (m == "frame") return serialize(Value(sh.frame_picture()));
        if (m == "background") return serialize(Value(sh.background_sheet()));
        if (m == "foreground") return serialize(Value(sh.foreground_sheet()));
        if (m == "icons") return serialize(Value(sh.icon_frame()));
        return std::nullopt;
    }
    if (root == "global" && !rest.empty() && rest[0].is_text()) {
        auto v = global_member(game, rest[0].as_text());
        if (!v) return std::nullopt;
        Path inner(rest.begin() + 1, rest.end());
        // The result may point into v, so v has to stay alive until serialize is done.
        const Value* found = lookup(*v, inner);
        if (!found) return std::nullopt;
        return serialize(*found);
    }
    return std::nullopt;
}

std::optional<std::string> write_game_value(Game& game, const std::string& path, const std::string& text) {
    std::string err;
    auto v = deserialize(text, &err);
    if (!v) return "cannot read value '" + text + "': " + err;
    Path p = split(path);
    // Needs a root and at least one key, so a whole record cannot be replaced, and rest[0] below
    // is there to read.
    if (p.size() < 2 || !p[0].is_text()) return "cannot set " + path;
    const std::string root = p[0].as_text();
    Path rest(p.begin() + 1, p.end());
    if (root == "Nubra" || root == "Tavik") {
        make_path(root == "Nubra" ? game.global.Nubra : game.global.Tavik, rest) = *v;
        return std::nullopt;
    }
    if (root == "global" && rest[0].is_text()) {
        Global& gl = game.global;
        const std::string& m = rest[0].as_text();
        // These take a path of exactly two segments and a value of the matching type. Text for
        // global.Select passes through here, finds no target in global_member_mut and ends at the
        // error below.
        if (rest.size() == 1) {
            if (m == "Screen" && v->is_text()) {
                gl.Screen = v->s();
                return std::nullopt;
            }
            if (m == "Select" && v->is_int()) {
                gl.Select = v->i();
                return std::nullopt;
            }
            if ((m == "isActionable" || m == "isDebug") && v->is_flag()) {
                (m == "isActionable" ? gl.isActionable : gl.isDebug) = v->b();
                return std::nullopt;
            }
        }
        if (Value* target = global_member_mut(game, m)) {
            make_path(*target, Path(rest.begin() + 1, rest.end())) = *v;
            return std::nullopt;
        }
    }
    return "cannot set " + path + " to " + text;
}

void bind_game_values(engine::ScriptRunner& runner, Game& game) {
    runner.read_value = [&game](const std::string& p) { return read_game_value(game, p); };
    runner.write_value = [&game](const std::string& p, const std::string& v) { return write_game_value(game, p, v); };
}

}  // namespace nubra
