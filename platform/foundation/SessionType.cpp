/*
 * Maps game kinds to their log names and stored integers back to game kinds, the first through a
 * constant table and the second by searching the list of cases.
 */
#include "platform/foundation/SessionType.hpp"

#include "platform/foundation/CaseTexts.hpp"

namespace platform {

namespace {

// A new case needs a row here as well as a place in allSessionTypes, which the raw value lookup
// searches.
constexpr auto sessionTypeTexts = caseTexts<SessionType>({{SessionType::chess, "chess"},
                                                          {SessionType::klondike, "klondike"},
                                                          {SessionType::yacht, "yacht"},
                                                          {SessionType::hearts, "hearts"},
                                                          {SessionType::seaBattle, "seaBattle"},
                                                          {SessionType::reversi, "reversi"},
                                                          {SessionType::checkers, "checkers"},
                                                          {SessionType::backgammon, "backgammon"},
                                                          {SessionType::wordGame, "wordGame"},
                                                          {SessionType::emptyGame, "emptyGame"}});

} // namespace

std::optional<SessionType> sessionTypeFromRawValue(std::int64_t raw) {
    // Searching the cases instead of casting keeps the unused numbers out: 14 gives backgammon, 3
    // gives nothing.
    for (const SessionType type : allSessionTypes) {
        if (rawValue(type) == raw) {
            return type;
        }
    }
    return std::nullopt;
}

std::string_view toString(SessionType type) {
    // The fallback covers a value without a row, such as one cast from an unused integer.
    return sessionTypeTexts.textOf(type).value_or("unknown");
}

} // namespace platform
