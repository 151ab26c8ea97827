#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform::testgame {

// Points PLAYDEN_HOME at a fresh temporary folder for one test.
class TempHome {
public:
    TempHome() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() / ("playden-contract-" + std::to_string(::getpid()) +
                                                          "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        if (const char* old = std::getenv("PLAYDEN_HOME"))
            previous_ = old;
        ::setenv("PLAYDEN_HOME", path_.c_str(), 1);
    }
    ~TempHome() {
        if (previous_.empty()) {
            ::unsetenv("PLAYDEN_HOME");
        } else {
            ::setenv("PLAYDEN_HOME", previous_.c_str(), 1);
        }
        std::filesystem::remove_all(path_);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::string previous_;
};

} // namespace platform::testgame
