/*
 * Writes each line and its newline to the real stream while echo is on, then keeps a copy tagged
 * with its stream in one list, which the queries filter by stream or search whole.
 */
#include "core/console.hpp"

#include <cstdio>

namespace nubra {

namespace {
constexpr size_t kMaxKeptLines = 20000;  // a soak must not grow without end
}

void Console::out(std::string_view line) {
    if (echo_) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    // At 20000 kept lines the oldest 10000 go before the new one is added, leaving 10001, so saw()
    // and the line lists no longer find the dropped ones.
    if (lines_.size() >= kMaxKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
    lines_.push_back({Stream::Out, std::string(line)});
}

void Console::err(std::string_view line) {
    if (echo_) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
    if (lines_.size() >= kMaxKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
    lines_.push_back({Stream::Err, std::string(line)});
}

std::vector<std::string> Console::out_lines() const {
    std::vector<std::string> v;
    for (const auto& l : lines_)
        if (l.stream == Stream::Out) v.push_back(l.text);
    return v;
}

std::vector<std::string> Console::err_lines() const {
    std::vector<std::string> v;
    for (const auto& l : lines_)
        if (l.stream == Stream::Err) v.push_back(l.text);
    return v;
}

bool Console::saw(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.text == text) return true;
    return false;
}

Console& console() {
    // Built on the first call, so code running during static initialisation can use it too.
    static Console c;
    return c;
}

}  // namespace nubra
