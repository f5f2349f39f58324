// The game's console: every stdout and stderr line of the game goes through here so
// that tests can capture them and the runner can mirror them to the real streams.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nubra {

class Console {
public:
    enum class Stream { Out, Err };
    struct Line {
        Stream stream;
        std::string text;
    };

    void out(std::string_view line);
    void err(std::string_view line);

    // Mirror lines to the process's stdout/stderr (on by default).
    void set_echo(bool on) { echo_ = on; }
    // Lines are kept for inspection; tests clear them between steps.
    const std::vector<Line>& lines() const { return lines_; }
    std::vector<std::string> out_lines() const;
    std::vector<std::string> err_lines() const;
    void clear() { lines_.clear(); }
    bool saw(std::string_view text) const;  // any stream, whole line

private:
    bool echo_ = true;
    std::vector<Line> lines_;
};

// One console for the whole run.
Console& console();

}  // namespace nubra
