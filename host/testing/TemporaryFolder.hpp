#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace host::testing {

// A fresh folder under the system's temporary folder for one test, removed with everything in
// it when the test ends. `name` starts the folder's name, say "playden-chess".
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder " + pattern);
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }
    std::filesystem::path operator/(const std::string& child) const { return path_ / child; }

private:
    std::filesystem::path path_;
};

// Opens everything under `folder` to all (a run as another user may have written there), then
// leaves `file` in it readable by all and writable by no one.
inline void leaveOnlyReadable(const std::filesystem::path& folder, const std::filesystem::path& file) {
    using std::filesystem::perms;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        std::filesystem::permissions(entry.path(), perms::all);
    std::filesystem::permissions(folder, perms::all);
    std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
}

} // namespace host::testing
