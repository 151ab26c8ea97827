/*
 * Redirects the environment for one test and undoes it again: the constructor saves the old value,
 * the destructor restores it, and folder_ is deleted after that.
 */
#pragma once

#include "host/testing/TemporaryFolder.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>

// Points PLAYDEN_HOME at a fresh temporary folder for the lifetime of a test.
class TemporaryHome {
public:
    TemporaryHome() {
        if (const char* old = std::getenv("PLAYDEN_HOME")) {
            // Copied, as the setenv below may invalidate the pointer.
            previous_ = old;
            hadPrevious_ = true;
        }
        ::setenv("PLAYDEN_HOME", folder_.path().c_str(), 1);
    }
    ~TemporaryHome() {
        if (hadPrevious_) {
            ::setenv("PLAYDEN_HOME", previous_.c_str(), 1);
        } else {
            ::unsetenv("PLAYDEN_HOME");
        }
    }
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    host::testing::TemporaryFolder folder_{"playden-storage"};
    std::string previous_;
    // Tells an unset variable from an empty one.
    bool hadPrevious_ = false;
};
