/*
 * Pins down the JSON forms that chess matches exchange and the conversions between those forms and
 * the engine's games. The tests encode values and compare parsed JSON, so key order mostly does
 * not matter, then feed altered documents back to see which are refused. Creation data from the
 * new-game and debug builders is turned into engine games through gameFromPosition, and the bot is
 * run on the same data. decodeError gives the error message as text, or "decoded" when decoding
 * succeeds, which is why many refusals are tested as "not decoded".
 */
#include "games/chess/rules/ChessBotCalculator.hpp"
#include "games/chess/rules/ChessGameConfiguration.hpp"
#include "games/chess/rules/ChessMessages.hpp"
#include "games/chess/rules/DebugPresets.hpp"
#include "games/chesswright/AIPlayer.hpp"
#include "games/chesswright/Human.hpp"
#include "host/json/testing/DecodeError.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace chess {
namespace {

using nlohmann::json;

using host::testing::decodeError;

TEST(ChessMessages, UpdateForms) {
    // An update is an object with one key, the name of its case, and the payloads sit below it as
    // "_0", "_1" and so on. A payload left empty, like the second one of snapPieceBack, gets no
    // key.
    ChessStateUpdateMessageData forfeit{{ChessStateUpdateType::forfeit{ChessPieceColor::black}}};
    EXPECT_EQ(json::parse(host::encodeJson(forfeit)), json::parse(R"({"data":{"forfeit":{"_0":1}}})"));
    ChessStateUpdateMessageData snap{{ChessStateUpdateType::snapPieceBack{SnapPieceBack{7}, {}}}};
    EXPECT_EQ(json::parse(host::encodeJson(snap)),
              json::parse(R"({"data":{"snapPieceBack":{"_0":{"pieceId":7}}}})"));
    ChessStateUpdateMessageData promotion{
        {ChessStateUpdateType::pawnPromotion{PawnPromotion{ChessPieceType::knight}, {}}}};
    EXPECT_EQ(json::parse(host::encodeJson(promotion))["data"]["pawnPromotion"]["_0"],
              json::parse(R"({"pieceType":{"knight":{}}})"));

    EXPECT_EQ(decodeError<ChessStateUpdateMessageData>(R"({"data":{}})"),
              "Invalid number of keys found, expected one.");
    EXPECT_EQ(decodeError<ChessStateUpdateMessageData>(R"({"data":{"forfeit":{"_0":1},"humanMove":{}}})"),
              "Invalid number of keys found, expected one.");
    // Only keys that name a known case are counted, so a foreign key beside a valid case is
    // ignored, whereas two known cases are an error.
    EXPECT_EQ(decodeError<ChessStateUpdateMessageData>(R"({"data":{"forfeit":{"_0":1},"other":3}})"),
              "decoded");
    // Black is 1 on the wire; 2 stands for no colour and must not get through.
    EXPECT_NE(decodeError<ChessStateUpdateMessageData>(R"({"data":{"forfeit":{"_0":2}}})"), "decoded");
    EXPECT_EQ(decodeError<PawnPromotion>(R"({"pieceType":{"knight":{},"queen":{}}})"),
              "Invalid number of keys found, expected one.");
}

const char* humanMoveText(int x, const char* c2 = "[0,0,1,0]") {
    // The static string keeps the returned pointer valid after the function ends. The next call
    // overwrites the text, so each result has to be used before another is asked for.
    static std::string text;
    text = std::string(R"({"data":{"humanMove":{"_0":{"currentX":)") + std::to_string(x) +
           R"(,"currentY":1,"newX":4,"newY":3,"c0":[1,0,0,0],"c1":[0,1,0,0],"c2":)" + c2 +
           R"(,"c3":[0.1,0,0.2,1]},"_1":2.5}}})";
    return text.c_str();
}

TEST(ChessMessages, HumanMovesFromPeersAreRangeChecked) {
    auto decoded = host::decodeJson<ChessStateUpdateMessageData>(humanMoveText(4));
    const auto& move = std::get<ChessStateUpdateType::humanMove>(decoded.data.value);
    // A square index is y * 8 + x: (4,1) gives 12 and (4,3) gives 28.
    EXPECT_EQ(move._0.from().index, 12);
    EXPECT_EQ(move._0.to().index, 28);
    EXPECT_EQ(move._1, 2.5);
    // Coordinates run from 0 to 7, so 8 and -1 are the nearest values outside on either side. The
    // last case has valid coordinates but an array of three numbers where four are needed.
    EXPECT_NE(decodeError<ChessStateUpdateMessageData>(humanMoveText(8)), "decoded");
    EXPECT_NE(decodeError<ChessStateUpdateMessageData>(humanMoveText(-1)), "decoded");
    EXPECT_NE(decodeError<ChessStateUpdateMessageData>(humanMoveText(4, "[0,0,1]")), "decoded");
}

TEST(ChessMessages, CreationDataOfANewGame) {
    ChessCreateSessionMessageData first = makeNewGameCreationData();
    ChessCreateSessionMessageData restart = makeRestartCreationData();
    // A restart begins from the same position as a new game; only the data around the state, such
    // as the match id, differs.
    EXPECT_EQ(first.state, restart.state);
    EXPECT_EQ(first.state.whitePlayerType, "playerType_human");
    EXPECT_EQ(first.state.currentPlayerColor, "White");
    EXPECT_EQ(first.state.state.type, "inProgress");
    EXPECT_EQ(first.state.board.squares.size(), 64u);
    EXPECT_FALSE(first.state.clock);
    // Seeds lie from 0 up to 9,999,999, and neither kind of start carries over any recorded moves
    // or clock times.
    for (const auto& data : {first, restart}) {
        EXPECT_GE(data.seed, 0);
        EXPECT_LT(data.seed, 10'000'000);
        EXPECT_EQ(data.statitics, StatisticsCollector{});
    }
    // Every match gets its own statistics row, even when two seeds are equal.
    EXPECT_NE(first.statisticsMatchId(), restart.statisticsMatchId());
    restart.seed = first.seed;
    EXPECT_NE(first.statisticsMatchId(), restart.statisticsMatchId());

    auto round = host::decodeJson<ChessCreateSessionMessageData>(host::encodeJson(first));
    EXPECT_EQ(round.state, first.state);
    EXPECT_EQ(round.matchId, first.matchId);

    // Data from before match ids falls back to the seed.
    auto document = json::parse(host::encodeJson(first));
    document.erase("matchId");
    EXPECT_EQ(host::decodeJson<ChessCreateSessionMessageData>(document.dump()).statisticsMatchId(),
              std::to_string(first.seed));
    // The unusual spelling is the real key of the format. The same content under the ordinary
    // spelling is refused, so renaming the key would make existing data unreadable.
    document["statistics"] = document["statitics"];
    document.erase("statitics");
    EXPECT_NE(decodeError<ChessCreateSessionMessageData>(document.dump()), "decoded");
}

TEST(ChessState, FormMirrorsTheEngineDictionary) {
    // One human and one AI player, so that both the absent and the present configuration are
    // covered.
    auto white = std::make_shared<chesswright::Human>(chesswright::Color::white);
    auto black = std::make_shared<chesswright::AIPlayer>(
        chesswright::Color::black,
        chesswright::AIConfiguration(chesswright::AIConfiguration::Difficulty::medium));
    auto game =
        chesswright::Game::init(white, black, chesswright::Board(chesswright::Board::InitialState::newGame),
                                chesswright::Color::white, 0);
    ChessState state = positionFromGame(*game);
    EXPECT_FALSE(state.playerOne.configuration);
    ASSERT_TRUE(state.playerTwo.configuration);
    EXPECT_EQ(state.playerTwo.configuration->difficulty, 1);
    // The typed state and the engine's own dictionary must give the same document, because
    // positions pass between the two in either direction.
    EXPECT_EQ(json::parse(host::encodeJson(state)), game->dictionaryRepresentation());

    // The seed is handed over separately from the position, so the rebuilt game equals the old one
    // and still carries the seed 42.
    auto rebuilt = gameFromPosition(state, 42);
    ASSERT_TRUE(rebuilt);
    EXPECT_TRUE(rebuilt->isEqual(*game));
    EXPECT_EQ(rebuilt->seed, 42);

    auto document = json::parse(host::encodeJson(state));
    // The clock is optional in a position; the game above has none, so one is added by hand. Its
    // state is matched by exact spelling, which is why "PAUSED" fails below.
    document["clock"] = {{"state", "paused"},
                         {"initialTimePerPlayer", 600},
                         {"whiteRemainingTime", 1.5},
                         {"blackRemainingTime", 2}};
    auto withClock = host::decodeJson<ChessState>(document.dump());
    ASSERT_TRUE(withClock.clock);
    EXPECT_EQ(json::parse(host::encodeJson(withClock))["clock"]["state"], "paused");
    document["clock"]["state"] = "PAUSED";
    EXPECT_NE(decodeError<ChessState>(document.dump()), "decoded");

    auto renamed = json::parse(host::encodeJson(state));
    // The key in the document starts with a capital although the member is playerOne. Moving the
    // value to the member's spelling must make decoding fail.
    renamed["playerOne"] = renamed["PlayerOne"];
    renamed.erase("PlayerOne");
    EXPECT_NE(decodeError<ChessState>(renamed.dump()), "decoded");
}

TEST(ChessState, PositionsThatAreNoGameAreRefusedWithALogLine) {
    ChessState state = makeNewGameCreationData().state;
    // Has to exist before the calls below, since it collects the log lines written while it is
    // alive.
    host::ScopedLogCapture capture;
    ChessState sameColour = state;
    // Both players are now white, which leaves nobody to play black. The result is an empty
    // pointer and not an exception, so callers have to test it.
    sameColour.playerTwo.color = "White";
    EXPECT_FALSE(gameFromPosition(sameColour, 0));
    ChessState badTurn = state;
    badTurn.currentPlayerColor = "Green";
    EXPECT_FALSE(gameFromPosition(badTurn, 0));
    EXPECT_TRUE(capture.contains("Invalid initial chess state data."));
}

TEST(ChessGameConfiguration, Forms) {
    EXPECT_EQ(host::encodeJson(ChessGameConfiguration{}), R"({"cosmeticID":3})");
    EXPECT_EQ(host::encodeJson(ChessGameConfiguration{}.analyticsData()), R"({"chess_config_theme_id":3})");
    auto update = host::decodeJson<ChessGameConfigurationUpdate>(R"({"theme":{"cosmeticId":1},"other":5})");
    // The theme case replaces the cosmetic id, and the unknown key "other" is ignored.
    EXPECT_EQ(update.apply(ChessGameConfiguration{}).cosmeticID, 1);
    // A player slot update leaves the configuration as it was: the id 2 goes in and comes out.
    EXPECT_EQ(ChessGameConfigurationUpdate::playerSlots(4).apply(ChessGameConfiguration{2}).cosmeticID, 2);
    EXPECT_EQ(host::encodeJson(ChessGameConfigurationUpdate::playerSlots(2)), R"({"playerSlots":{"_0":2}})");
    EXPECT_EQ(
        decodeError<ChessGameConfigurationUpdate>(R"({"theme":{"cosmeticId":1},"playerSlots":{"_0":2}})"),
        "Invalid number of keys found, expected one.");
    EXPECT_EQ(decodeError<ChessGameConfigurationUpdate>("{}"), "Invalid number of keys found, expected one.");
    // The update spells its key "cosmeticId", while the configuration itself is written with
    // "cosmeticID". The two are not interchangeable.
    EXPECT_NE(decodeError<ChessGameConfigurationUpdate>(R"({"theme":{"cosmeticID":1}})"), "decoded");
}

TEST(ChessBotCalculator, PassesOrMovesByThePositionAlone) {
    host::ScopedLogCapture capture;
    ChessCreateSessionMessageData humans = makeNewGameCreationData();
    // In a new game both sides are human, so there is no move for the bot to choose.
    EXPECT_TRUE(ChessBotCalculator::chooseMove(humans).isPass());
    EXPECT_TRUE(capture.contains("bot: the current player is not a AI player"));

    ChessCreateSessionMessageData bots = debugPresets::debugStartPositionAI();
    // The builder gives a fresh seed each time. A fixed one keeps the input the same on every run,
    // as the test expects one exact move.
    bots.seed = 3;
    auto move = ChessBotCalculator::chooseMove(bots);
    // Must stop the test on failure, because the lines below dereference the move's data.
    ASSERT_FALSE(move.isPass());
    const auto& ai = std::get<ChessStateUpdateType::aiMove>(move.data()->data.value);
    const auto& single = std::get<chesswright::Move::MoveType::singlePiece>(ai._0.type.value);
    // Index 11 is 1 * 8 + 3, the square d2, where a white pawn stands at the start.
    EXPECT_EQ(single.from.index, 11);
    EXPECT_EQ(ai._0.rating, 0);

    // The side to move is still an AI player, but a finished game makes the bot pass before any
    // choice.
    bots.state.state = {"won", "White"};
    EXPECT_TRUE(ChessBotCalculator::chooseMove(bots).isPass());
    EXPECT_TRUE(capture.contains("bot: the game is not in progress"));
    bots.state.playerTwo.color = "White";
    EXPECT_TRUE(ChessBotCalculator::chooseMove(bots).isPass()); // corrupt data: a pass, not a crash
}

TEST(DebugPresets, BuildersGiveTheirPositions) {
    auto a = debugPresets::debugEnPassant();
    auto b = debugPresets::debugEnPassant();
    // Only the states are compared, since each call draws its own seed.
    EXPECT_EQ(a.state, b.state);
    int flagged = 0;
    for (std::size_t i = 0; i < 64; ++i) {
        if (const auto& piece = a.state.board.squares[i].piece) {
            // A piece stores its own location as well as standing in a square, and the two have to
            // agree.
            EXPECT_EQ(piece->location.index, static_cast<std::int64_t>(i));
            flagged += piece->canBeTakenByEnPassant ? 1 : 0;
        }
    }
    EXPECT_EQ(flagged, 1);
    // Index 35 is 4 * 8 + 3, the square d5. Together with the count of one, this shows that no
    // other piece carries the flag.
    EXPECT_TRUE(a.state.board.squares[35].piece->canBeTakenByEnPassant);

    auto aiStart = debugPresets::debugStartPositionAI();
    auto humanStart = debugPresets::debugStartPositionHuman();
    EXPECT_EQ(aiStart.state.whitePlayerType, "playerType_ai");
    EXPECT_EQ(humanStart.state.blackPlayerType, "playerType_human");
    // The position for human players keeps a configuration too, so the presence of one does not
    // tell that a side is played by the AI; the player type does.
    EXPECT_TRUE(humanStart.state.playerOne.configuration);
    // With the player types made equal, the comparison proves that the two start positions differ
    // in nothing else.
    humanStart.state.whitePlayerType = aiStart.state.whitePlayerType;
    humanStart.state.blackPlayerType = aiStart.state.blackPlayerType;
    EXPECT_EQ(humanStart.state, aiStart.state);

    using Builder = ChessCreateSessionMessageData (*)();
    // The builders not examined above. Each must yield a position the engine accepts, without a
    // clock and not yet finished.
    for (Builder builder : {debugPresets::debugCastling, debugPresets::debugMiddlegameAI,
                            debugPresets::debugMiddlegameHuman, debugPresets::debugWhitePromotion,
                            debugPresets::debugWhitePawnOnLastRank, debugPresets::debugWhitePromotionAI,
                            debugPresets::debugBlackPromotionAI, debugPresets::debugStalemateByWhite,
                            debugPresets::debugStalemateByBlack, debugPresets::debugKingsAndPawn}) {
        auto data = builder();
        EXPECT_TRUE(gameFromPosition(data.state, data.seed));
        EXPECT_FALSE(data.state.clock);
        EXPECT_EQ(data.state.state.type, "inProgress");
    }
}

TEST(DebugPresets, PositionsDoWhatTheySetUp) {
    using chesswright::BoardLocation;
    using chesswright::Color;
    auto castling = gameFromPosition(debugPresets::debugCastling().state, 0);
    // Castling is tested for white on both wings, so the preset needs the king and both rooks
    // unmoved and the squares between them free.
    EXPECT_TRUE(castling->board.canColorCastle(Color::white, chesswright::CastleSide::kingSide));
    EXPECT_TRUE(castling->board.canColorCastle(Color::white, chesswright::CastleSide::queenSide));

    auto stalemate = gameFromPosition(debugPresets::debugStalemateByWhite().state, 0);
    // The preset stops one move before stalemate, so the move is played on a copy of the board: 58
    // to 44 is c8 to e6.
    chesswright::Board afterQe6 = stalemate->board;
    afterQe6.applyMove(BoardLocation(58), BoardLocation(44));
    EXPECT_TRUE(afterQe6.isColorInStalemate(Color::black));

    auto byBlack = gameFromPosition(debugPresets::debugStalemateByBlack().state, 0);
    chesswright::Board afterF4 = byBlack->board;
    // 37 to 29 is f5 to f4, the step that leaves white without a legal move.
    afterF4.applyMove(BoardLocation(37), BoardLocation(29));
    EXPECT_TRUE(afterF4.isColorInStalemate(Color::white));

    auto pawn = gameFromPosition(debugPresets::debugKingsAndPawn().state, 0);
    // Index 4 is e1. The exact count notices a missing legal move as well as an extra one.
    EXPECT_EQ(pawn->board.legalMoveLocations(BoardLocation(4)).size(), 3u);
}

} // namespace
} // namespace chess
