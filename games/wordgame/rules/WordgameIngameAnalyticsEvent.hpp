/*
 * Holds one of several event kinds in a variant, each with just the values its payload needs. The
 * field names are not the JSON keys; encodeCoded maps one to the other.
 */
#pragma once

// The word game's in-game analytics payload: one flat object whose "ingame_event_type" names
// what happened.

#include "host/json/Codable.hpp"

#include <cstdint>
#include <string>
#include <variant>

namespace wordgame {

// Panels are sent by name, not by ordinal, so a new one also needs its text in panelName.
enum class PanelType { hint, leaderboard, weeklyStats, yesterdayStats };

struct WordgameIngameAnalyticsEvent {
    struct useHints {
        std::int64_t numberOfHintsUsed = 0;
        std::int64_t wordsFound = 0;
        std::int64_t totalWords = 0;
    };
    struct foundWord {
        std::string word;
        std::int64_t numberOfHintsUsed = 0;
        std::int64_t wordsFound = 0;
        std::int64_t totalWords = 0;
    };
    struct updateStreak {
        std::int64_t currentStreak = 0;
        std::int64_t totalStreak = 0; // the longest streak
    };
    struct setHintNotification {
        bool value = false;
        std::int64_t numberOfHintsUsed = 0;
        std::int64_t wordsFound = 0;
        std::int64_t totalWords = 0;
    };
    struct openPanel {
        PanelType _0 = PanelType::hint;
    };
    // A default-constructed event holds the first alternative, useHints with zero counts.
    std::variant<useHints, foundWord, updateStreak, setHintNotification, openPanel> value;
};

void encodeCoded(host::Encoder& encoder, const WordgameIngameAnalyticsEvent& event);

} // namespace wordgame
