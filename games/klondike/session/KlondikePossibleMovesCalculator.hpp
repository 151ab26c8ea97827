#pragma once

#include "games/cards/FrozenCard.hpp"
#include "games/klondike/rules/KlondikeGameConfiguration.hpp"
#include "games/klondike/rules/KlondikePile.hpp"
#include "games/klondike/rules/KlondikeRulesMarshall.hpp"

#include "host/async/Spawn.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace klondike {

// The store of a hint search over table states. The game makes one with its own rules marshall
// and cancels its task before every draw, drop and move; the game starts no search itself, so a
// search started into `currentTask` must end when it is cancelled.
class KlondikePossibleMovesCalculator {
public:
    struct Move {
        std::vector<cards::FrozenCard<KlondikePile>> cards;
        KlondikePile from = KlondikePile::stock;
        KlondikePile to = KlondikePile::stock;

        // "move([♠️K(T³)], from: T³, to: T⁵)".
        std::string description() const;
        friend bool operator==(const Move&, const Move&) = default;
    };

    // One edge of the search; identified by the pair of state hashes alone.
    struct EvaluatedMove {
        std::int64_t fromStateHash = 0;
        std::int64_t toStateHash = 0;
        Move move;
        bool flipsBlockedTableauCard = false;
        bool clearsTableauRow = false;
        bool movesFromWasteToGame = false;
        bool movesFromTableauToFoundation = false;

        friend bool operator==(const EvaluatedMove& a, const EvaluatedMove& b) {
            return a.fromStateHash == b.fromStateHash && a.toStateHash == b.toStateHash;
        }
    };

    // One node of the search.
    struct VisitedState {
        bool leadsToFail = false;
        bool leadsToWin = false;
        const bool isWin = false;
        std::vector<std::shared_ptr<EvaluatedMove>> incommingMoves;
        std::vector<std::shared_ptr<EvaluatedMove>> outgoingMoves;
        std::vector<Move> unevaluatedMoves;
        const std::vector<cards::FrozenCard<KlondikePile>> cards;
        const std::int64_t hash = 0;
    };

    struct ReasonForPlaying {
        struct win {
            std::vector<Move> moves;
        };
        struct flipFaceDownCard {
            std::vector<Move> moves;
        };
        struct moveToFoundation {
            std::vector<Move> moves;
        };
        struct moveFromWasteToGame {
            std::vector<Move> moves;
        };
        struct none {
            std::vector<std::int64_t> visitedStates;
        };
        std::variant<win, flipFaceDownCard, moveToFoundation, moveFromWasteToGame, none> value;
    };

    KlondikePossibleMovesCalculator(std::shared_ptr<KlondikeRulesMarshall> rulesMarshall,
                                    KlondikeGameConfiguration configuration)
        : rulesMarshall(std::move(rulesMarshall)), configuration(std::move(configuration)) {}

    // Asks the running search, if any, to stop (without waiting for it) and forgets it.
    void cancelCurrentTask() {
        if (currentTask && currentTask->isValid()) {
            currentTask->cancel();
        }
        currentTask.reset();
    }

    const std::shared_ptr<KlondikeRulesMarshall> rulesMarshall;
    std::unordered_map<std::int64_t, std::shared_ptr<VisitedState>> nodeStates;
    const KlondikeGameConfiguration configuration;
    std::optional<host::TaskHandle<ReasonForPlaying>> currentTask;
};

} // namespace klondike

template <> struct std::hash<klondike::KlondikePossibleMovesCalculator::EvaluatedMove> {
    std::size_t
    operator()(const klondike::KlondikePossibleMovesCalculator::EvaluatedMove& move) const noexcept {
        const std::size_t from = std::hash<std::int64_t>{}(move.fromStateHash);
        return from ^ (std::hash<std::int64_t>{}(move.toStateHash) + 0x9e3779b97f4a7c15ULL + (from << 6) +
                       (from >> 2));
    }
};
