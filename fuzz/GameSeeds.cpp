// The seeds made from the games' own messages and matches (see SeedMaker.cpp): a unit of its own,
// since every game's message types and rules together made the seed maker's one unit need over a
// gigabyte of compiler memory.
#include "fuzz/GameMessageKind.hpp"
#include "fuzz/SeedWriter.hpp"
#include "host/json/Json.hpp"

#include "games/backgammon/rules/BackgammonCreateSessionMessageData.hpp"
#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/rules/BackgammonStateUpdateMessageData.hpp"
#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/rules/CheckersMessages.hpp"
#include "games/chess/rules/ChessMessages.hpp"
#include "games/hearts/rules/HeartsCreateSessionMessageData.hpp"
#include "games/hearts/rules/HeartsStateUpdateMessageData.hpp"
#include "games/klondike/rules/KlondikeMessages.hpp"
#include "games/reversi/rules/ReversiMatchReferee.hpp"
#include "games/reversi/rules/ReversiMessages.hpp"
#include "games/seabattle/rules/SeaBattleMessages.hpp"
#include "games/wordgame/rules/Messages.hpp"
#include "games/yacht/rules/YachtMessages.hpp"

namespace fuzz::seeds {

namespace {

// The leading byte has to select the matching handler in the game messages harness, which takes it
// modulo 18. Kinds run from 0 to 17, so each selects itself: checkersUpdate is 3, and 3 % 18 picks
// checkersUpdates.
template <typename T> void gameMessage(fuzz::GameMessageKind kind, const std::string& name, const T& value) {
    write("game_messages", name, std::string(1, static_cast<char>(kind)) + host::encodeJson(value));
}

} // namespace

// Serves two seeds: the running game inside the Reversi creation message and the short action log.
reversi::ReversiNetworkedData reversiRecord() {
    reversi::ReversiNetworkedData record;
    for (const auto& [seat, tile] :
         std::vector<std::pair<int, int>>{{0, 27}, {1, 28}, {0, 36}, {1, 35}, {0, 19}, {1, 18}})
        record.moves.push_back({seat, tile});
    return record;
}

// Writes one seed for each kind. Nothing ties a kind to its message type at compile time, so a
// mismatched pair would still build and merely send the JSON to another game's decoder. A new kind
// also needs a line here.
void gameMessages() {
    using K = fuzz::GameMessageKind;
    gameMessage(K::backgammonCreate, "backgammon-create", backgammon::BackgammonCreateSessionMessageData{});
    gameMessage(K::backgammonUpdate, "backgammon-update", backgammon::BackgammonStateUpdateMessageData{});
    gameMessage(K::checkersCreate, "checkers-create", checkers::CheckersCreateSessionMessageData{});
    gameMessage(
        K::checkersUpdate, "checkers-update",
        checkers::CheckersStateUpdateMessageData{checkers::CheckersStateUpdateMessageData::move{2, 5, 3, 4}});
    gameMessage(K::chessCreate, "chess-create", chess::ChessCreateSessionMessageData{});
    gameMessage(K::chessUpdate, "chess-update", chess::ChessStateUpdateMessageData{});
    gameMessage(K::heartsCreate, "hearts-create", hearts::HeartsCreateSessionMessageData{});
    gameMessage(K::heartsUpdate, "hearts-update", hearts::HeartsStateUpdateMessageData{});
    gameMessage(K::klondikeCreate, "klondike-create", klondike::KlondikeCreateSessionMessageData{});
    gameMessage(K::klondikeUpdate, "klondike-update", klondike::KlondikeStateUpdateMessageData{});
    // The random identifier makes this seed's bytes differ from one run to the next.
    gameMessage(K::reversiCreate, "reversi-create",
                reversi::ReversiGameCreationData{
                    reversi::ReversiGameCreationData::runningGame{reversiRecord(), host::UUID::random()}});
    gameMessage(
        K::reversiUpdate, "reversi-update",
        reversi::ReversiStateUpdateMessageData{reversi::ReversiStateUpdateMessageData::placeDisk{0, 19}});
    gameMessage(K::seaBattleCreate, "seabattle-create", seabattle::SeaBattleCreateSessionMessageData{});
    gameMessage(K::seaBattleUpdate, "seabattle-update", seabattle::SeaBattleStateUpdateMessageData{});
    gameMessage(K::wordGameCreate, "wordgame-create", wordgame::CreateMessage{});
    gameMessage(K::wordGameUpdate, "wordgame-update", wordgame::UpdateMessage{});
    gameMessage(K::yachtCreate, "yacht-create", yacht::YachtCreateSessionMessageData{});
    gameMessage(K::yachtUpdate, "yacht-update", yacht::YachtStateUpdateMessageData{});
}

// Matches played by always taking the first legal choice, as their action logs.
void actionLogs() {
    for (const bool cube : {false, true}) {
        backgammon::BackgammonGameConfiguration configuration;
        configuration.doublingCube = cube ? backgammon::BackgammonDoublingCubeUse::enabled
                                          : backgammon::BackgammonDoublingCubeUse::disabled;
        const auto id = host::UUID::random();
        // The id and the 17 given here go into the record below as well, so the log is stored with
        // the values its match was started from.
        auto state =
            backgammon::BackgammonGameState(id, configuration, backgammon::BackgammonMatchScore::one, {}, 17)
                .startRound(true);
        // Each call returns the next state, so the result has to be assigned back or the step is
        // lost.
        for (int turn = 0; turn < 12; ++turn) {
            if (state.canRollDice())
                state = state.rollDice();
            // Taken once per turn, before any action is applied, so the whole sequence comes from
            // the position after the roll. With no final board to choose, the turn is finished
            // without an action.
            const auto finals = state.possibleMoves.allFinalBoardStates();
            if (!finals.empty())
                for (const auto& action : finals.front().sequences.front())
                    state = state.applying(action);
            state = state.finishTurn();
        }
        const backgammon::BackgammonGameStateData record{state.moves, 17, 12, state.matchScore, id, 0};
        // The replay harness has three readers: the byte modulo 3 picks the game and the byte
        // divided by 3 is the variant. 3 gives backgammon with variant 1, cube enabled, and 0
        // gives backgammon with the cube disabled. The one-character string constructor matters
        // for 0, since a literal "\x00" would be appended as an empty string.
        write("action_log_replays", cube ? "backgammon-cube" : "backgammon",
              std::string(1, cube ? '\x03' : '\x00') + host::encodeJson(record));
    }

    checkers::CheckersGameConfiguration rules;
    auto draughts = checkers::CheckersGameState::fromMoves(rules, {});
    // Stops after 30 plies or when no move is left. The second condition is also what makes
    // front() valid in the body.
    for (int ply = 0; ply < 30 && !draughts.possibleMoves().empty(); ++ply)
        draughts = draughts.applying(draughts.possibleMoves().front());
    // Byte 1 picks checkers with variant 0, so the harness replays this log with optional captures
    // and the configuration's own supported draws.
    write("action_log_replays", "checkers",
          "\x01" + host::encodeJson(checkers::CheckersGameStateData{
                       draughts.movesAsData(), checkers::CheckersForcedEndingReason::none}));

    // The record and the referee start from the same opening moves and must advance together: a
    // disk placed on the referee below is also appended to the record.
    reversi::ReversiNetworkedData game{{reversi::openingMoves.begin(), reversi::openingMoves.end()}};
    auto referee = reversi::ReversiMatchReferee::replayed(game.moves);
    // If the opening were refused, the loop would not run and the record would hold the opening
    // alone.
    while (referee && !referee->isMatchOver()) {
        const int seat = referee->seatToMove();
        int tile = 0;
        // Finds the lowest tile the referee does not refuse. The bound is tested first, so tile 64
        // is never asked about.
        while (tile < 64 && referee->refusalToPlace(seat, tile))
            ++tile;
        // Reaching 64 means no tile is open to this seat. Without the pass the same seat would be
        // scanned again forever. The pass is not written to the record, which lists placed disks
        // only.
        if (tile == 64) {
            referee->pass(seat);
            continue;
        }
        referee->place(seat, tile);
        game.moves.push_back({seat, tile});
    }
    // Byte 2 picks Reversi, whose replay ignores the variant.
    write("action_log_replays", "reversi-opening", "\x02" + host::encodeJson(reversiRecord()));
    // This log runs until the referee calls the match over, the state the harness requires before
    // it decides a winner.
    write("action_log_replays", "reversi-whole", "\x02" + host::encodeJson(game));
}

} // namespace fuzz::seeds
