#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

// Points PLAYDEN_RESOURCES at a fresh temporary folder holding the named (empty) bundles, for the
// lifetime of the object. Catalogue bundles once found stay found for the process.
class TemporaryResources {
public:
    template <class... Names> explicit TemporaryResources(const Names&... bundles) {
        std::string pattern = (std::filesystem::temp_directory_path() / "playden-assets-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        (std::filesystem::create_directories(path_ / (std::string(bundles) + ".bundle")), ...);
        if (const char* old = std::getenv("PLAYDEN_RESOURCES")) previous_ = old;
        ::setenv("PLAYDEN_RESOURCES", path_.c_str(), 1);
    }
    ~TemporaryResources() {
        if (previous_) ::setenv("PLAYDEN_RESOURCES", previous_->c_str(), 1);
        else ::unsetenv("PLAYDEN_RESOURCES");
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryResources(const TemporaryResources&) = delete;
    TemporaryResources& operator=(const TemporaryResources&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::optional<std::string> previous_;
};
