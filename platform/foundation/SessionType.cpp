#include "platform/foundation/SessionType.hpp"

namespace platform {

std::optional<SessionType> sessionTypeFromRawValue(std::int64_t raw) {
    for (const SessionType type : allSessionTypes) {
        if (rawValue(type) == raw) {
            return type;
        }
    }
    return std::nullopt;
}

std::string_view toString(SessionType type) {
    switch (type) {
    case SessionType::chess:
        return "chess";
    case SessionType::klondike:
        return "klondike";
    case SessionType::yacht:
        return "yacht";
    case SessionType::hearts:
        return "hearts";
    case SessionType::seaBattle:
        return "seaBattle";
    case SessionType::reversi:
        return "reversi";
    case SessionType::checkers:
        return "checkers";
    case SessionType::backgammon:
        return "backgammon";
    case SessionType::wordGame:
        return "wordGame";
    case SessionType::emptyGame:
        return "emptyGame";
    }
    return "unknown";
}

} // namespace platform
