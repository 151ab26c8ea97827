#pragma once
// The process the application would be, for benchmarks that start sessions as a player does:
// a scratch home, the main loop, the process services, the statistics database and an
// off-screen renderer made with the given options. Made once per benchmark program and kept to
// its exit, since the GL context and the worker threads live that long.
#include "app/AllocatorSettings.hpp"
#include "app/ProcessServices.hpp"
#include "app/StatisticsDatabase.hpp"

#include "host/async/MainLoop.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "localizations/Localizations.hpp"
#include "platform/foundation/AppSettings.hpp"
#include "platform/ingame/AppLanguage.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace bench {

struct ApplicationProcess {
    ApplicationProcess(const std::string& programName, host::RendererOptions options)
        : home(scratchHome(programName)) {
        setenv("PLAYDEN_HOME", home.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        loc::installLocalizations();
        platform::AppLanguage::applyStored(*platform::AppSettings::shared());
        services = app::makeProcessServices(loop);
        app::completeAfterFirstScreen(services); // as the application does once its game list shows
        database.emplace(app::openStatisticsDatabase());
        std::string error;
        pictures = host::OffscreenPicture::create(&error, options);
        if (!pictures)
            std::fprintf(stderr, "%s: no off-screen GL: %s\n", programName.c_str(), error.c_str());
    }
    ~ApplicationProcess() {
        services = {};
        loop.runUntilIdle();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    // The one process of this program, made on first use. It is never destroyed (threads of
    // its services may still run at the exit), so its scratch home is removed at the exit.
    static ApplicationProcess& shared(const std::string& programName, host::RendererOptions options = {}) {
        static ApplicationProcess* instance = [&] {
            app::limitAllocatorRetention(); // as the application's start does, before any thread
            return new ApplicationProcess(programName, options);
        }();
        static const bool homeRemovedAtExit = [] {
            return std::atexit([] {
                       std::error_code ignored;
                       std::filesystem::remove_all(instance->home, ignored);
                   }) == 0;
        }();
        (void)homeRemovedAtExit;
        return *instance;
    }

    std::filesystem::path home;
    host::MainLoop loop;
    host::MainLoopScope scope{loop};
    app::ProcessServices services;
    std::optional<platform::AppDatabase> database;
    std::unique_ptr<host::OffscreenPicture> pictures;

private:
    static std::filesystem::path scratchHome(const std::string& programName) {
        auto folder = std::filesystem::temp_directory_path() /
                      ("playden-" + programName + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder;
    }
};

} // namespace bench
