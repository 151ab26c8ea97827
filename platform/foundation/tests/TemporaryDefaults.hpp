#pragma once

#include "host/storage/UserDefaults.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <filesystem>
#include <memory>
#include <string>

// A user-defaults store in a fresh temporary folder, removed afterwards.
class TemporaryDefaults {
public:
    TemporaryDefaults() : store(std::make_shared<host::UserDefaults>(folder_ / "defaults.json")) {}

private:
    host::testing::TemporaryFolder folder_{"playden-foundation"};

public:
    std::shared_ptr<host::UserDefaults> store;
};
