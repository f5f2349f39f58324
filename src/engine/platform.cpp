#include "engine/platform.hpp"

#include <cstdlib>
#include <vector>

namespace nubra::engine {

namespace fs = std::filesystem;

std::string system_name() {
#if defined(_WIN32)
    return "Windows";
#elif defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "OSX";
#else
    return "Linux";
#endif
}

fs::path default_user_dir() {
#if defined(_WIN32)
    if (const char* a = std::getenv("APPDATA")) return fs::path(a) / "Nubra";
#elif defined(__APPLE__)
    if (const char* h = std::getenv("HOME")) return fs::path(h) / "Library" / "Application Support" / "Nubra";
#else
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "nubra";
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "nubra";
#endif
    return fs::current_path() / "userdata";
}

fs::path find_res_root(const std::string& argv0) {
    std::vector<fs::path> candidates;
    std::error_code ec;
    // A folder named by $NUBRA_RES is taken as it is when it holds the data, drawn
    // pictures or not: whoever set it chose that tree.
    if (const char* e = std::getenv("NUBRA_RES"); e && *e) {
        if (fs::exists(fs::path(e) / "res" / "data", ec)) return fs::path(e);
        candidates.emplace_back(e);
    }
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    if (!exe.empty()) {
        candidates.push_back(exe.parent_path());
        candidates.push_back(exe.parent_path().parent_path());
    }
    candidates.push_back(fs::current_path(ec));
#ifdef NUBRA_BUILD_RES
    candidates.push_back(fs::path(NUBRA_BUILD_RES).parent_path());
#endif
#ifdef NUBRA_SOURCE_RES
    candidates.push_back(fs::path(NUBRA_SOURCE_RES).parent_path());
#endif
    // Prefer a tree with the drawn pictures; fall back to one with only the data.
    for (const auto& c : candidates)
        if (fs::exists(c / "res" / "shell", ec) && fs::exists(c / "res" / "data", ec)) return c;
    for (const auto& c : candidates)
        if (fs::exists(c / "res" / "data", ec)) return c;
    return candidates.empty() ? fs::path(".") : candidates.front();
}

}  // namespace nubra::engine
