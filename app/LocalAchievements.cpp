#include "app/LocalAchievements.hpp"

#include "platform/foundation/QFString.hpp"
#include "platform/ingame/AppLanguage.hpp"

#include <cctype>

namespace app {

std::string achievementKeyStem(platform::AchievementIdentifier id) {
    using platform::AchievementIdentifier;
    switch (id) {
    case AchievementIdentifier::chessWinEasy10:
        return "Achievement.ChessEasyWin10";
    case AchievementIdentifier::wordGamePlayEveryDayWeek:
        return "Achievement.WordgameWeekStreak";
    case AchievementIdentifier::wordGameCompleted:
        return "Achievement.Wordgame.Win";
    case AchievementIdentifier::wordGameCompletedWithoutHints:
        return "Achievement.Wordgame.NoHints";
    case AchievementIdentifier::wordGamePangram:
        return "Achievement.Wordgame.Pangram";
    default:
        break;
    }
    // The others are named after the case, capitalised.
    std::string name(platform::caseName(id));
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "Achievement." + name;
}

std::vector<host::AchievementDescription> localizedAchievementDescriptions() {
    std::vector<host::AchievementDescription> descriptions;
    for (const auto id : platform::allAchievementIdentifiers()) {
        const std::string stem = achievementKeyStem(id);
        const auto text = [&stem](const char* last) {
            return platform::QFString::localized(stem + "." + last).description();
        };
        descriptions.push_back({std::string(platform::rawValue(id)), text("Title"), false,
                                text("EarnedDescription"), text("PreEarnedDescription")});
    }
    return descriptions;
}

host::AnyCancellable declareLocalizedAchievements(const std::shared_ptr<host::LocalGameService>& service) {
    service->declareAchievements(localizedAchievementDescriptions());
    std::weak_ptr<host::LocalGameService> weakService = service;
    return platform::AppLanguage::changes().sink([weakService](const std::string&) {
        if (auto kept = weakService.lock())
            kept->declareAchievements(localizedAchievementDescriptions());
    });
}

} // namespace app
