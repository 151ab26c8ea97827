#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// Points PLAYDEN_HOME at a fresh temporary folder for the lifetime of a test.
class TemporaryHome {
public:
    TemporaryHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "playden-storage-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        if (const char* old = std::getenv("PLAYDEN_HOME")) {
            previous_ = old;
            hadPrevious_ = true;
        }
        ::setenv("PLAYDEN_HOME", path_.c_str(), 1);
    }
    ~TemporaryHome() {
        if (hadPrevious_) {
            ::setenv("PLAYDEN_HOME", previous_.c_str(), 1);
        } else {
            ::unsetenv("PLAYDEN_HOME");
        }
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::string previous_;
    bool hadPrevious_ = false;
};
