#pragma once

// Where a single-player word game is saved: one slot per language, plus the automatic slot.

#include "games/wordgame/rules/Configuration.hpp"
#include "games/wordgame/rules/Language.hpp"

#include "host/json/Date.hpp"

#include <optional>
#include <string>
#include <variant>

namespace wordgame {

struct WordGame;

struct SaveSlot {
    using Game = WordGame;
    struct dailyLanguage {
        Language _0 = Language::americanEnglish;
        friend bool operator==(const dailyLanguage&, const dailyLanguage&) = default;
    };
    struct autoSaveSlot {
        friend bool operator==(const autoSaveSlot&, const autoSaveSlot&) = default;
    };
    std::variant<autoSaveSlot, dailyLanguage> value;

    static SaveSlot autoSave() { return {autoSaveSlot{}}; }
    static SaveSlot daily(Language language) { return {dailyLanguage{language}}; }
    static SaveSlot slotForConfiguration(const Configuration& configuration) {
        return daily(configuration.language);
    }
    // 1 for the automatic slot, 2 plus the language's ordinal for a daily one.
    std::int64_t slotNumber() const;
    // "00000015-<slot as four digits>-0000-0000-000000000001".
    std::string stateRestorationId() const;
    // The slot's case name.
    std::string description() const;
    friend bool operator==(const SaveSlot&, const SaveSlot&) = default;
};

// The daily leaderboard; only American English takes part.
struct WordGameLeaderboards {
    using Game = WordGame;
    static constexpr const char* dailyIdentifier = "wordgameDaily1";

    static std::optional<WordGameLeaderboards> fromRawValue(const std::string& raw);
    static std::optional<WordGameLeaderboards> leaderboard(const Configuration& configuration);
    // The start of the configuration's day, for the leaderboard's period.
    static std::optional<host::Date> dailyDate(const Configuration& configuration);
    std::string identifier() const { return dailyIdentifier; }
    std::string leaderboardId() const { return identifier(); }
    friend bool operator==(const WordGameLeaderboards&, const WordGameLeaderboards&) = default;
};

} // namespace wordgame
