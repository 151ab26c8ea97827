#pragma once

#include "host/storage/UserDefaults.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

// A user-defaults store in a fresh temporary folder, removed afterwards.
class TemporaryDefaults {
public:
    TemporaryDefaults() {
        std::string pattern = (std::filesystem::temp_directory_path() / "playden-foundation-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        store = std::make_shared<host::UserDefaults>(folder_ / "defaults.json");
    }
    ~TemporaryDefaults() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::shared_ptr<host::UserDefaults> store;

private:
    std::filesystem::path folder_;
};
