// The scripted runner: plays the game from a text script, one command a line.
//   wait MS | press B | hold B | release B | type TEXT | screenshot NAME
//   expect-scene STEM | print PATH | expect PATH VALUE | set PATH VALUE
// Exit codes: 0 done, 1 failed expectation, 2 script error.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/engine.hpp"

namespace nubra::engine {

class ScriptRunner {
public:
    ScriptRunner(Engine& engine, std::filesystem::path screenshot_dir)
        : engine_(engine), shots_(std::move(screenshot_dir)) {}

    // Reads a value by path in its text form; nullopt when there is no such path.
    std::function<std::optional<std::string>(const std::string& path)> read_value;
    // Sets a value by path from its text form; an error text on failure.
    std::function<std::optional<std::string>(const std::string& path, const std::string& value)> write_value;
    // Real time: waits sleep instead of jumping (the windowed demo).
    std::function<void(double seconds)> real_wait;
    // Called after every command (the soak's checks); an error text stops the run with 1.
    std::function<std::optional<std::string>()> after_command;

    int run(std::istream& in, const std::string& script_name = "script");
    int run_line(const std::string& line, int line_no);  // -1: go on
    // Advances virtual time frame by frame (timers fire in order).
    void wait_ms(int64_t ms);
    bool screenshot(const std::string& name);

private:
    int fail(int code, int line_no, const std::string& msg);
    Engine& engine_;
    std::filesystem::path shots_;
    std::string script_name_;
};

}  // namespace nubra::engine
