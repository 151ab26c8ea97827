#pragma once

#include "host/ui/Component.hpp"
#include "platform/contract/AppDatabase.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace app {

// The phases between launch and the game list, in the only order they can come.
enum class StartupPhase { intro, logo, splashScreen, game };

// The start-up as a model the root view observes. Phases only move forward, each transition
// happens once (a tap that skips the logo and the logo's own timer both finishing is one
// transition), and the statistics database is opened once, on the splash screen, off the main
// loop; the game phase carries it.
class StartupSequence final : public host::ui::ObservableObject,
                              public std::enable_shared_from_this<StartupSequence> {
public:
    using DatabaseOpener = std::function<platform::AppDatabase()>;

    StartupSequence(StartupPhase initial, DatabaseOpener openDatabase);

    StartupPhase phase() const { return phase_; }
    // Present once the game phase is reached.
    const std::optional<platform::AppDatabase>& database() const { return database_; }

    // The intro's or the logo's end; ignored unless that phase is the current one.
    void introFinished() { advance(StartupPhase::intro, StartupPhase::logo); }
    void logoFinished() { advance(StartupPhase::logo, StartupPhase::splashScreen); }
    // The splash is on screen: opens the database once and then shows the game.
    void splashShown();

private:
    void advance(StartupPhase from, StartupPhase to);

    StartupPhase phase_;
    DatabaseOpener openDatabase_;
    std::optional<platform::AppDatabase> database_;
    bool databaseTaskStarted_ = false;
};

} // namespace app
