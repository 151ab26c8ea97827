/*
 * Works out the application's folders from environment variables and creates each before returning
 * its path. Both subfolder methods go through playdenHome, so asking for either creates the home
 * too.
 */
#include "host/storage/AppPaths.hpp"

#include "host/log/Log.hpp"

#include <cstdlib>
#include <system_error>

namespace host {
namespace {

std::filesystem::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next choice is tried.
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path ensureDirectory(std::filesystem::path path) {
    // With an error code, create_directories reports failure here instead of throwing.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Logger("com.playden.host", "storage")
            .error("cannot create " + shownInMessage(path.string(), 200) + ": " + error.message());
    }
    return path;
}

} // namespace

std::filesystem::path AppPaths::playdenHome() {
    if (auto home = fromEnvironment("PLAYDEN_HOME"); !home.empty()) {
        // Taken as it stands; only the shared data folders below get a "playden" part added.
        return ensureDirectory(home);
    }
    if (auto data = fromEnvironment("XDG_DATA_HOME"); !data.empty()) {
        return ensureDirectory(data / "playden");
    }
    auto userHome = fromEnvironment("HOME");
    if (userHome.empty()) {
        userHome = std::filesystem::temp_directory_path();
    }
    return ensureDirectory(userHome / ".local" / "share" / "playden");
}

std::filesystem::path AppPaths::applicationSupportDirectory() {
    return ensureDirectory(playdenHome() / "ApplicationSupport");
}

std::filesystem::path AppPaths::documentsDirectory() {
    return ensureDirectory(playdenHome() / "Documents");
}

} // namespace host
