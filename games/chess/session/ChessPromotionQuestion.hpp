#pragma once

#include "games/chess/rules/ChessGameEvents.hpp"
#include "games/chess/rules/ChessVocabulary.hpp"

#include "platform/foundation/Logging.hpp"

#include <memory>

namespace chess {

// The promotion question a table was handed with the match's events: the table remembers it, and
// answers it when the choice comes through the same events (every device alike, since the choice
// travels as an update). While it waits the table takes no piece input.
class ChessPromotionQuestion {
public:
    void ask(std::shared_ptr<PromotedTypeForPawn> request) { pending_ = std::move(request); }
    // Hands the choice to the waiting question, as the engine's type of the same name, and forgets
    // the question. Without one it tells so and answers nothing: the table then stops taking the
    // events, leaving the rest queued.
    bool answer(const PromotedTypeForPawnSelect& choice) {
        if (!pending_) {
            platform::logMessage("No active promotion", platform::LogCategory::spam);
            return false;
        }
        auto request = std::move(pending_);
        pending_.reset();
        if (request->callback)
            request->callback(toEnginePieceType(choice.pieceType));
        return true;
    }
    bool ongoing() const { return pending_ != nullptr; }

private:
    std::shared_ptr<PromotedTypeForPawn> pending_;
};

} // namespace chess
