#include "app/AllocatorSettings.hpp"
#include "app/AppOptions.hpp"
#include "app/Application.hpp"

#include <iostream>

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
