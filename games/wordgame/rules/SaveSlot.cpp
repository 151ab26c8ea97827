/*
 * Turns a save slot into a number, a UUID string and a readable name, and decides which
 * configurations have a leaderboard. stateRestorationId is built on slotNumber, which is built on
 * the ordinal of the language, so reordering the languages would change the restoration ids.
 */
#include "games/wordgame/rules/SaveSlot.hpp"

#include "host/json/UUID.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "platform/foundation/FatalError.hpp"

#include <iomanip>
#include <sstream>

namespace wordgame {

std::int64_t SaveSlot::slotNumber() const {
    if (const auto* daily = std::get_if<dailyLanguage>(&value))
        return 2 + static_cast<std::int64_t>(daily->_0);
    return 1;
}

std::string SaveSlot::stateRestorationId() const {
    // Padding fills the UUID's 8-4-4-4-12 groups: slot 3 gives
    // 00000015-0003-0000-0000-000000000001. The fill character stays set on the stream, but a
    // width holds for one field only, so it is given again before each number.
    std::ostringstream text;
    text << std::setfill('0') << std::setw(8) << 15 << '-' << std::setw(4) << slotNumber()
         << "-0000-0000-000000000001";
    const auto uuid = host::UUID::parse(text.str());
    if (!uuid)
        platform::fatalError("Invalid UUID when generating state restoration id");
    return uuid->uuidString();
}

std::string SaveSlot::description() const {
    if (const auto* daily = std::get_if<dailyLanguage>(&value))
        return "dailyLanguage(" + std::string(caseName(daily->_0)) + ")";
    return "autoSave";
}

std::optional<WordGameLeaderboards> WordGameLeaderboards::fromRawValue(const std::string& raw) {
    if (raw != dailyIdentifier)
        return std::nullopt;
    return WordGameLeaderboards{};
}

std::optional<WordGameLeaderboards> WordGameLeaderboards::leaderboard(const Configuration& configuration) {
    if (configuration.language != Language::americanEnglish)
        return std::nullopt;
    return WordGameLeaderboards{};
}

std::optional<host::Date> WordGameLeaderboards::dailyDate(const Configuration& configuration) {
    if (configuration.language != Language::americanEnglish)
        return std::nullopt;
    return platform::DailyPeriods::dayStart(configuration.dayNumber());
}

} // namespace wordgame
