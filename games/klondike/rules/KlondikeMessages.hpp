#pragma once

#include "games/cards/CardMatchMessages.hpp"
#include "games/klondike/rules/KlondikeCodableCard.hpp"
#include "games/klondike/rules/KlondikeLedger.hpp"
#include "games/klondike/rules/KlondikeStatistics.hpp"
#include "host/json/CodableMacros.hpp"
#include "host/json/UUID.hpp"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace klondike {

// The snapshot of a running table: saved games, full-state messages and statistics read it.
// Decoding refuses a snapshot that does not hold each of the 52 cards exactly once, and the
// seed that has no generator sequence (the most negative 64-bit value).
struct KlondikeGameStateData {
    std::int64_t currentSeed = 0;
    // Piles in the order stock, waste, tableau1 ... tableau7, the four foundations; within a pile
    // bottom first.
    std::vector<KlondikeCodableCard> cards;
    KlondikeStatistics statistics;
    KlondikeLedger ledger;

    // Every card exactly once.
    bool holdsFullDeck() const;
    // Exactly the 52 distinct cards, all on the foundations: a won table.
    bool isCompleted() const;

    // "KlondikeGameStateData(currentSeed: ...,\n ... cards: [\n ... ],\n ... statistics: ...,\n ... ledger:
    // ...)".
    std::string description() const;

    friend bool operator==(const KlondikeGameStateData&, const KlondikeGameStateData&) = default;
};
void encodeCoded(host::Encoder& encoder, const KlondikeGameStateData& state);
void decodeCoded(const host::Decoder& decoder, KlondikeGameStateData& state);

// How a Klondike game is created on every device.
struct KlondikeCreateSessionMessageData {
    using newGame = cards::NewDeal;
    using runningGame = cards::RunningMatch<KlondikeGameStateData>;
    using restart = cards::Redeal;

    std::variant<newGame, runningGame, restart> value;

    // The match identifier of whichever case.
    const host::UUID& matchID() const;
    // ".newGame(matchID: U seed: 6466)", ".restart(...)", ".runningGame(matchID: U state: ...)".
    std::string classString() const;

    friend bool operator==(const KlondikeCreateSessionMessageData&,
                           const KlondikeCreateSessionMessageData&) = default;
};
HOST_CODABLE_VARIANT(KlondikeCreateSessionMessageData, value, newGame, runningGame, restart)

// One card action, requested by a device and executed by the arbitrator on every device.
struct KlondikeStateUpdateMessageData {
    using move = cards::MoveCards<KlondikePile>;
    using drop = cards::DropCards<KlondikePile>;
    using pickup = cards::PickUpCards;
    using cancelPickup = cards::CancelPickup;
    struct drawNewCardFromStock {
        friend bool operator==(const drawNewCardFromStock&, const drawNewCardFromStock&) = default;
    };
    struct undo {
        friend bool operator==(const undo&, const undo&) = default;
    };

    std::variant<move, drop, pickup, cancelPickup, drawNewCardFromStock, undo> value = undo{};

    friend bool operator==(const KlondikeStateUpdateMessageData&,
                           const KlondikeStateUpdateMessageData&) = default;
};
HOST_CODABLE_VARIANT(KlondikeStateUpdateMessageData, value, move, drop, pickup, cancelPickup,
                     drawNewCardFromStock, undo)

} // namespace klondike
