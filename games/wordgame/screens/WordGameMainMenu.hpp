#pragma once

#include "games/wordgame/rules/Configuration.hpp"
#include "games/wordgame/rules/WordgameIngameAnalyticsEvent.hpp"
#include "games/wordgame/session/WordGame.hpp"

#include "host/async/Task.hpp"
#include "host/graphics/Rgba.hpp"
#include "host/ui/View.hpp"
#include "platform/analytics/AchievementManager.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/ingame/GameMenuModel.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace wordgame {

// What the word game's main menu works with besides the menu services.
struct WordGameMenuContext {
    platform::GameMenuUIDependencies<WordGame> dependencies;
    platform::AppDatabase appDatabase;
    // Reports the week's achievement; optional.
    std::shared_ptr<platform::AchievementManager> achievements;
    // Tells analytics the streaks when today's puzzle starts anew; optional. Called on the
    // thread that starts the puzzle (the main loop for the menu's play button).
    std::function<void(const WordgameIngameAnalyticsEvent&, const Configuration&)> trackIngameEvent;
    // Hosting or joining a session with friends, under the daily page's buttons; optional.
    std::function<host::ui::View()> playTogether;
    std::function<host::Date()> now = [] {
        return host::Date::now();
    };
    // Told the file when today's puzzle cannot be read, so that the player hears why nothing
    // starts; optional.
    std::function<void(const std::string& file)> cannotOpen;
};

// The menu's pages beyond the daily page.
enum class WordGamePath { yesterdaysAnswer };

struct WordGameMenu {
    // The title bar's and buttons' colour.
    static host::Rgba color() { return host::Rgba{0.286f, 0.658f, 0.651f, 1.0f}; }
    // The six languages in the dropdown: by their English names, not their declaration order.
    static const std::vector<Language>& pickerLanguages();
    static platform::QFString languageName(Language language);
    // A language choice keeps one seat and the rest of the configuration.
    static Configuration applied(const Configuration& configuration, const ConfigurationUpdate& update);

    // Whether today's puzzle of the stored language has a row in the statistics.
    static bool hasFinishedDaily(const WordGameMenuContext& context);
    // Resumes today's saved puzzle of the stored language, else starts today's (after telling the
    // streaks with today counted and the week's achievement check): sends the start event. A saved game of
    // another day stays stored. Blocks on the databases: run it on a worker.
    static std::optional<platform::GameMenuUiEvent<WordGame>> dailyStart(const WordGameMenuContext& context);
    static host::Task<void> playDaily(WordGameMenuContext context);
    // True when every other day of today's week has a played puzzle of the language.
    static bool playedEveryOtherDayThisWeek(const platform::AppDatabase& database, Language language,
                                            std::int64_t today);
};

// The word game's main menu: a card with the daily page (cover, the language dropdown, play
// with a tick once today's puzzle is played, yesterday's answers) and the answer page.
host::ui::View WordGameMainMenuView(WordGameMenuContext context);

} // namespace wordgame
