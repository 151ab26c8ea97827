#pragma once

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/NavigationModels.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui::testing {

// A game's in-game pages and controls over a recording event sink, as the in-game overlay draws
// them: the strings are installed for the test's life, every event the pages send is kept by
// name, and a wait is a fixed number of manual-clock steps.
template <typename Game> struct InGamePageFixture : ::testing::Test {
    using Event = platform::InGameUiEvent<Game>;
    using Dependencies = platform::InGameUIDependencies<Game>;

    host::TestMainLoop loop;
    std::vector<std::string> events;

    InGamePageFixture() { loc::installLocalizations(); }
    ~InGamePageFixture() override { platform::installQFStringLocalizer(nullptr); }

    // The names of the events every game's pages send: "dismissMenu", "restart" (the restart
    // button) and "quit"; nothing for the others.
    static std::optional<std::string> sharedName(const Event& e) {
        if (std::holds_alternative<typename Event::dismissMenu>(e.value))
            return "dismissMenu";
        if (std::holds_alternative<typename Event::didPressRestart>(e.value))
            return "restart";
        if (std::holds_alternative<typename Event::didPressQuit>(e.value))
            return "quit";
        return std::nullopt;
    }

    // Dependencies whose events are recorded: the shared ones by their names, the game's own by
    // `gameName` ("other" when it has none).
    std::shared_ptr<Dependencies>
    recordingDependencies(typename Game::ConfigurationType configuration, platform::AppDatabase database,
                          typename Dependencies::Serialize serialize,
                          std::function<std::string(const Event&)> gameName = {}) {
        return std::make_shared<Dependencies>(
            nullptr,
            [this, gameName](Event e) {
                if (auto shared = sharedName(e))
                    events.push_back(*shared);
                else
                    events.push_back(gameName ? gameName(e) : "other");
            },
            std::move(configuration), std::move(database), std::move(serialize));
    }

    // `recordingDependencies` of the game's default configuration, an empty database and an
    // empty running match.
    std::shared_ptr<Dependencies>
    recordingDefaultDependencies(std::function<std::string(const Event&)> gameName = {}) {
        return recordingDependencies(
            Game::defaultConfiguration(), platform::AppDatabase::inMemory({}),
            [] { return typename Game::GameCreationDataType{}; }, std::move(gameName));
    }

    // Names the game's own events for `recordingDependencies`: `event` as `name`, any other of
    // the game's events as `otherName`; an event that is not the game's own is "other".
    static std::function<std::string(const Event&)>
    namingGameEvent(typename Game::InGameUIEvent event, std::string name, std::string otherName = "game") {
        return [event, name, otherName](const Event& e) {
            const auto* game = std::get_if<typename Event::gameEvent>(&e.value);
            return !game ? "other" : game->event == event ? name : otherName;
        };
    }

    void settle(host::ui::ViewHost& view) { host::ui::testing::settle(view, loop); }
    bool tap(host::ui::ViewHost& view, const std::string& id) {
        return host::ui::testing::tapAndSettle(view, loop, id);
    }
};

// The fixture with the stack of the game's in-game pages, `Page`s, that its page host draws.
template <typename Game, typename Page> struct InGamePageStackFixture : InGamePageFixture<Game> {
    std::shared_ptr<StackNavigation<Page>> stack = std::make_shared<StackNavigation<Page>>();
};

} // namespace ui::testing
