// Folders the benchmarks write into: one per name and run, removed when the run ends.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include <unistd.h>

namespace nubra::bench {

class TempDirs {
public:
    ~TempDirs() {
        std::error_code ec;
        for (const auto& [_, dir] : dirs_) std::filesystem::remove_all(dir, ec);
    }
    // The folder of that name, made the first time; emptied first when `empty`.
    const std::filesystem::path& get(const std::string& name, bool empty) {
        auto it = dirs_.find(name);
        if (it == dirs_.end()) {
            std::filesystem::path dir =
                std::filesystem::temp_directory_path() / ("nubra-bench-" + name + "-" + std::to_string(::getpid()));
            it = dirs_.emplace(name, dir).first;
            empty = true;
        }
        std::error_code ec;
        if (empty) std::filesystem::remove_all(it->second, ec);
        std::filesystem::create_directories(it->second, ec);
        return it->second;
    }

private:
    std::map<std::string, std::filesystem::path> dirs_;
};

// The run's folders; gone when the benchmark program exits.
inline std::filesystem::path temp_dir(const std::string& name, bool empty = false) {
    static TempDirs dirs;
    return dirs.get(name, empty);
}

}  // namespace nubra::bench
