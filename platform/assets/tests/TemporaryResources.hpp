#pragma once

#include "host/testing/TemporaryFolder.hpp"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// Points PLAYDEN_RESOURCES at a fresh temporary folder holding the named (empty) bundles, for the
// lifetime of the object. Catalogue bundles once found stay found for the process.
class TemporaryResources {
public:
    template <class... Names> explicit TemporaryResources(const Names&... bundles) {
        (std::filesystem::create_directories(path_ / (std::string(bundles) + ".bundle")), ...);
        if (const char* old = std::getenv("PLAYDEN_RESOURCES"))
            previous_ = old;
        ::setenv("PLAYDEN_RESOURCES", path_.c_str(), 1);
    }
    ~TemporaryResources() {
        if (previous_)
            ::setenv("PLAYDEN_RESOURCES", previous_->c_str(), 1);
        else
            ::unsetenv("PLAYDEN_RESOURCES");
    }
    TemporaryResources(const TemporaryResources&) = delete;
    TemporaryResources& operator=(const TemporaryResources&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }

private:
    host::testing::TemporaryFolder folder_{"playden-assets"};
    const std::filesystem::path& path_ = folder_.path();
    std::optional<std::string> previous_;
};
