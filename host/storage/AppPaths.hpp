#pragma once

#include <filesystem>

namespace host {

// Where the application keeps its files. Read from the environment on every call, so tests
// can point PLAYDEN_HOME at a temporary folder.
//   home:                $PLAYDEN_HOME, else $XDG_DATA_HOME/playden, else ~/.local/share/playden
//   ApplicationSupport:  <home>/ApplicationSupport   (databases, caches)
//   Documents:           <home>/Documents            (configuration)
// Each folder is created when asked for; a folder that cannot be created is logged and the
// path is returned anyway, so the caller's own open fails with its own message.
struct AppPaths {
    static std::filesystem::path playdenHome();
    static std::filesystem::path applicationSupportDirectory();
    static std::filesystem::path documentsDirectory();
};

} // namespace host
