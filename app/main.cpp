#include "app/AllocatorSettings.hpp"
#include "app/AppOptions.hpp"
#include "app/Application.hpp"
#include "app/LaunchClock.hpp"

#include <iostream>

namespace {

// The first code of this program to run, before any library's initialisers: the launch clock
// counts from here when the process was started as another program (see LaunchClock).
void atProgramStart(int, char**, char**) {
    app::noteProgramStart();
}
[[gnu::used, gnu::section(".preinit_array")]] void (*programStartHook)(int, char**, char**) = atProgramStart;

} // namespace

int main(int argc, char** argv) {
    app::limitAllocatorRetention();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = app::parseCommandLine(arguments);
    if (std::holds_alternative<app::HelpRequested>(parsed)) {
        std::cout << app::usageText();
        return 0;
    }
    if (const auto* error = std::get_if<app::UsageError>(&parsed)) {
        std::cerr << "playden: " << error->message << "\n";
        return 2;
    }
    return app::runApplication(std::get<app::AppOptions>(parsed));
}
