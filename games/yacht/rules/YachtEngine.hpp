#pragma once

#include "games/yacht/rules/YachtGameState.hpp"
#include "games/yacht/rules/YachtGameStateData.hpp"
#include "games/yacht/rules/YachtNetworkSender.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace yacht {

// What the engine tells the table around it: seats, the effects controller, the save service
// and match analytics. The session binds these to the real objects.
class YachtEngineDelegate {
public:
    virtual ~YachtEngineDelegate() = default;
    virtual bool isLocalPlayerSeat(std::int64_t seat) const = 0;
    virtual void setSeatTurn(std::int64_t seat, bool activeTurn) = 0;
    virtual void turnStarted(bool isLocalPlayer) = 0;
    // Another seat is on turn in the displayed state: a turn began, or the displayed state
    // caught up with the real one.
    virtual void turnChanged(std::int64_t seat) = 0;
    virtual void setRollsLeft(std::int64_t rollsLeft) = 0;
    virtual void showNotableRoll(YachtCategory category) = 0;
    virtual void showWinScreen(const std::map<std::int64_t, YachtScoreSheet>& scores) = 0;
    virtual void saveProgress() = 0;
    virtual void matchEnded() = 0;
    virtual void trackMatchEnd(bool localPlayerWon) = 0;
};

// The result of a mark attempt.
enum class MarkScoreResult { marked = 0, awaitingTurn = 1, gameOver = 2, categoryUsed = 3 };

// The rules of one match. The real state changes as executed messages arrive; the displayed
// state follows the table's animations and catches up at fixed points. A local mark is only
// sent: it takes effect when the arbitrator's execution comes back.
class YachtEngine {
public:
    using DiceStateData = DiceGameStateData::DiceStateData;
    using TurnData = YachtGameStateData::TurnData;
    using PlayerScoreData = YachtGameStateData::PlayerScoreData;

    YachtEngine(YachtNetworkSender networkSender, std::shared_ptr<YachtEngineDelegate> delegate,
                std::int64_t numberOfPlayerSlots);

    YachtNetworkSender networkSender;
    YachtGameState realState;
    YachtGameState displayedState;
    std::vector<PlayerScoreData> queuedDisplayedScoreUpdates;
    bool awaitingTurnUpdate = false;

    // The dice handler's view.
    std::int64_t throwsLeft() const { return realState.currentThrowsLeft; }
    std::int64_t throwsPerTurn() const { return realState.numberOfThrows; }
    bool isGameOver() const { return realState.isGameOver(); }
    TurnData turnData() const { return yacht::turnData(realState); }
    bool canLocalPlayerAct() const;
    // Ids not on the table are broken invariants of the table.
    bool isDieLocked(std::int64_t id) const;
    std::int64_t dieResult(std::int64_t id) const;
    void setDice(const std::vector<DiceStateData>& dice) { realState.updateDice(dice); }
    void setDisplayedDice(const std::vector<DiceStateData>& dice) { displayedState.updateDice(dice); }
    std::vector<DiceStateData> displayedDice() const { return displayedState.sortedDice(); }

    std::vector<std::int64_t> realDiceResults() const;
    std::vector<std::int64_t> displayedDiceResults() const;

    // Marks for the current seat: the dice's points, or 0 whatever they show.
    MarkScoreResult markScore(const std::vector<std::int64_t>& dice, YachtCategory category);
    MarkScoreResult markZeroScore(YachtCategory category);

    void queueDisplayedScoreUpdate(PlayerScoreData score) {
        queuedDisplayedScoreUpdates.push_back(std::move(score));
    }
    // A sheet naming no category or a seat without a sheet is refused with a log line.
    bool setRealScores(std::int64_t seat, std::optional<YachtCategory> latestCategory,
                       const std::map<std::string, std::int64_t>& scores);
    bool setDisplayedScores(std::int64_t seat, std::optional<YachtCategory> latestCategory,
                            const std::map<std::string, std::int64_t>& scores);
    void applyTurn(const TurnData& turn);
    // Replaces both states; a snapshot that cannot describe a match is refused with a log line.
    bool applyGameStateData(const YachtGameStateData& data);

    // The table's progress.
    void registerDisplayedThrow();
    void showNotableRollEffect(const std::vector<std::int64_t>& dice, std::int64_t player);
    void finishDisplayedTurn();
    void applyQueuedDisplayedScore(std::int64_t seat);
    bool validateDisplayedGameState();
    void beginDisplayedTurn();

private:
    MarkScoreResult mark(YachtCategory category, std::optional<std::vector<std::int64_t>> dice);
    bool sameShownState() const;

    std::shared_ptr<YachtEngineDelegate> delegate_;
};

// The seats with the highest total (several on a tie; none without seats).
std::vector<std::int64_t> winningSeats(const std::map<std::int64_t, YachtScoreSheet>& scores);

} // namespace yacht
