#pragma once

#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/rules/BackgammonLookAheadSearch.hpp"
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"
#include "games/backgammon/rules/BackgammonTDGammon.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace backgammon {

// Every decision of the backgammon bot: the move to play (at two strengths) and the doubling
// cube. Works on copies of the state it is given. Its score cache and random draws are kept
// without locks: one bot makes one decision at a time (the bot executor serialises them).
class BackgammonMLBot {
public:
    using MoveSequence = std::vector<BackgammonMoveAction>;

    struct Board {
        BackgammonBoardState boardState;
        MoveSequence moveSequence;
        float score = 0.0f;
    };
    struct BatchItem {
        BackgammonBoardState boardState;
        MoveSequence moveSequence;
        BackgammonColor turn =
            BackgammonColor::light;    // written as the side to move: the colour that moves next
        BackgammonDiceRoll roll{0, 0}; // the roll that produced the board; 0-0 for none
    };
    struct Batch {
        std::vector<BatchItem> items;
        BackgammonColor color = BackgammonColor::light; // the perspective its scores are read in
    };
    struct ModelInput {
        enum class Kind { cached, fresh, duplicate };
        Kind kind = Kind::fresh;
        float cached = 0.0f;
        BackgammonEncoding encoding{};
        std::size_t index = 0; // duplicate: the earlier input with the same encoding
    };
    enum class Aggregation { onePlyExpectation, itemScores, batchAverage };
    // How far the one-ply chooser looks: always the `candidates` best moves, and further ones
    // (up to `widestCandidates`) while the replies gathered so far number fewer than
    // `replyBudget`, so that quick positions are looked at more widely and slow ones are not.
    struct LookAhead {
        std::size_t candidates = 3;
        std::size_t widestCandidates = 3;
        std::size_t replyBudget = 0;
    };

    static constexpr float baseDouble = 0.75f;
    static constexpr float factorDouble = 0.1f;
    static constexpr float baseTakePass = 0.25f;
    static constexpr float factorTakePass = 0.05f;
    static constexpr float mediumBotCompetenceWindow = 0.5f;
    static constexpr float mediumBotMistakeProbabilityEarly = 0.2f;
    static constexpr float mediumBotMistakeProbabilityMid = 0.1f;
    static constexpr float mediumBotMistakeProbabilityLate = 0.05f;
    static constexpr int mediumBotEarlyGameRollThreshold = 10;
    static constexpr int mediumBotMidGameRollThreshold = 30;
    static constexpr std::size_t transpositionTableLimit = 10000;

    // With the given evaluator; its choices draw from the system's random source unless a seed
    // makes them reproducible (tools and tests).
    explicit BackgammonMLBot(std::shared_ptr<const TDGammon> evaluator,
                             std::optional<std::int64_t> seed = std::nullopt);

    bool shouldDoubleOnePly(const BackgammonGameState& given, BackgammonColor perspective);
    bool shouldDoubleRespondZeroPly(const BackgammonGameState& given, BackgammonColor perspective);
    bool shouldDoubleRespondOnePly(const BackgammonGameState& given, BackgammonColor perspective);
    MoveSequence chooseMoveZeroPly(const BackgammonGameState& given, BackgammonColor perspective);
    std::pair<float, float> evaluateWithVolatility(const BackgammonGameState& given,
                                                   BackgammonColor perspective);
    MoveSequence chooseMoveOnePly(const BackgammonGameState& given, BackgammonColor perspective);
    // A deeper look than the hard bot's, for measuring networks in tools: the candidates narrowed
    // by the zero-ply and one-ply values, the best few valued two plies ahead (each of the
    // opponent's rolls and its best reply, then each of this side's rolls and its best reply).
    // The search keeps its scores in a cache of its own, so the other choosers' table and random
    // draws are untouched. No seat of the game plays it.
    MoveSequence chooseMoveTwoPly(const BackgammonGameState& given, BackgammonColor perspective);
    void setTwoPlyFilter(const BackgammonLookAheadSearch::Filter& filter) { twoPlyFilter_ = filter; }
    void setLookAhead(const LookAhead& lookAhead) { lookAhead_ = lookAhead; }
    const LookAhead& lookAhead() const { return lookAhead_; }
    float evaluateZeroPly(const BackgammonGameState& given, BackgammonColor perspective);
    std::vector<float> evaluteAndMerge(const std::vector<ModelInput>& inputs);
    std::vector<float> evaluateBatches(const std::vector<Batch>& batches, Aggregation aggregation);

    // The candidate boards of the state's roll, rated for the colour, best first.
    std::vector<Board> rankedCandidates(const BackgammonGameState& given, BackgammonColor perspective);
    std::size_t transpositionTableSize() const;
    // Mistake chance of the zero-ply chooser after `rolls` rolls of the round.
    static float mistakeProbability(std::size_t rolls);

private:
    static float valueFor(float score, BackgammonColor color) {
        return color == BackgammonColor::light ? score : 1.0f - score;
    }
    std::uint64_t nextRandom();
    // The items after each of the 21 rolls applied to a state whose side on turn is about to roll.
    static std::vector<std::vector<BatchItem>> itemsAfterEveryRoll(const BackgammonGameState& state,
                                                                   bool finishTurnFirst);
    // What every chooser plays without weighing anything: nothing when no move is possible, the
    // bear-off sequence in a race; otherwise nothing settled.
    static std::optional<MoveSequence> settledMoveSequence(const BackgammonGameState& given,
                                                           BackgammonColor perspective);

    std::shared_ptr<const TDGammon> tdGammon_;
    LookAhead lookAhead_;
    BackgammonLookAheadSearch::Filter twoPlyFilter_;
    // Stores fresh scores and trims the table back to its limit by uniform random eviction.
    void remember(const std::vector<ModelInput>& inputs, const std::vector<float>& scores);
    std::uint64_t randomBelow(std::uint64_t bound);

    // A score and where its key stands in tableKeys_, so that an evicted key's slot is refilled
    // by the last key instead of every key being gathered for each eviction.
    struct TableEntry {
        float score = 0.0f;
        std::size_t slot = 0;
    };
    std::unordered_map<BackgammonEncoding, TableEntry, BackgammonEncodingHash> transpositionTable_;
    std::vector<const BackgammonEncoding*> tableKeys_; // the table's keys (node keys never move)
    struct Seeded;
    std::shared_ptr<Seeded> seeded_;
};

} // namespace backgammon
