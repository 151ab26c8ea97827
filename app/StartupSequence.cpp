#include "app/StartupSequence.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/async/Spawn.hpp"

namespace app {

StartupSequence::StartupSequence(StartupPhase initial, DatabaseOpener openDatabase)
    : phase_(initial == StartupPhase::game ? StartupPhase::splashScreen : initial),
      openDatabase_(std::move(openDatabase)) {}

void StartupSequence::advance(StartupPhase from, StartupPhase to) {
    if (phase_ != from)
        return;
    objectWillChange();
    phase_ = to;
}

void StartupSequence::splashShown() {
    if (phase_ != StartupPhase::splashScreen || databaseTaskStarted_)
        return;
    databaseTaskStarted_ = true;
    // The sequence lives as long as the root view; the task keeps it alive until it is done.
    auto self = shared_from_this();
    host::spawn([self]() -> host::Task<void> {
        // The opener is set once at construction, so reading it from the worker is safe. The
        // database comes back through a shared slot rather than as the awaited value.
        auto opened = std::make_shared<std::optional<platform::AppDatabase>>();
        std::function<void()> open = [self, opened] {
            *opened = self->openDatabase_();
        };
        co_await host::runOnWorker(open);
        self->database_ = std::move(*opened);
        self->advance(StartupPhase::splashScreen, StartupPhase::game);
    });
}

} // namespace app
