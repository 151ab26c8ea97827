/*
 * Builds ready-made chess positions for debugging and wraps them as match creation data. Each
 * preset is a compact text of piece tokens that is expanded once into the dictionary form of a
 * position and then kept. A debug function copies that stored dictionary, sets who plays each side
 * and decodes the copy into a message with a fresh seed and match id. The dictionary must
 * therefore match the keys and value types that ChessState reads.
 */
#include "games/chess/rules/DebugPresets.hpp"

#include "platform/foundation/FatalError.hpp"

#include <optional>
#include <sstream>
#include <string>

namespace chess::debugPresets {
namespace {

using chesswright::Dictionary;

// A preset written as piece tokens: type letter, square, then optional "#tag", "m" (moved)
// and "e" (may be taken en passant). A piece without "#" carries its square's new-game tag.
struct PresetText {
    const char* toMove;
    const char* white;
    const char* black;
    // An empty value leaves the player without a configuration; 0 is a real difficulty and does
    // write one.
    std::optional<int> whiteDifficulty;
    std::optional<int> blackDifficulty;
    const char* whiteType;
    const char* blackType;
};

// Numbers the 32 starting squares: ranks 1 and 2 give 1 to 16, rank 8 gives 17 to 24 and rank 7
// gives 25 to 32. Ranks 3 to 6 have no new-game tag and would fall into the last formula, where a3
// (index 16) gives -7 and h6 (index 47) gives 24, the tag of h8. A token on those ranks must
// therefore carry its own "#tag".
int newGameTag(int index) {
    if (index < 16) {
        return index + 1; // a1..h1 are 1..8, a2..h2 are 9..16
    }
    if (index >= 56) {
        return 17 + (index - 56);
    }
    return 25 + (index - 48); // a7..h7
}

// Gives the integer stored under "type". This order is not that of ChessPieceType, where bishop is
// 1 and rook 3, so the two must not be cast into each other.
int typeCode(char letter) {
    switch (letter) {
    case 'P':
        return 0;
    case 'R':
        return 1;
    case 'N':
        return 2;
    case 'B':
        return 3;
    case 'Q':
        return 4;
    case 'K':
        return 5;
    }
    platform::fatalError(std::string("Unknown piece letter in a chess preset: ") + letter);
}

// Expects `squares` to hold its 64 entries already and overwrites the ones named by the tokens. If
// two tokens name one square, the later one stays. Tokens are not checked for length or square
// range, so each must begin with a letter, a file and a rank.
void placePieces(Dictionary& squares, const char* tokens, const char* color) {
    std::istringstream stream(tokens);
    std::string token;
    while (stream >> token) {
        // For "Pe5#13m" this is 4 + 8 * 4 = 36.
        const int index = (token[1] - 'a') + 8 * (token[2] - '1');
        int tag = newGameTag(index);
        bool moved = false;
        bool enPassant = false;
        for (std::size_t i = 3; i < token.size(); ++i) {
            if (token[i] == '#') {
                std::size_t used = 0;
                tag = std::stoi(token.substr(i + 1), &used);
                // Skips the digits just read; the loop's own increment then steps past the last
                // one. In "Pe5#13m" the '#' is at 3 and two digits were used, so i becomes 5 and
                // the next pass sees the 'm' at 6.
                i += used;
            } else if (token[i] == 'm') {
                moved = true;
            } else if (token[i] == 'e') {
                enPassant = true;
            }
        }
        squares[index] = Dictionary{{"piece",
                                     {{"location", {{"index", index}}},
                                      {"tag", tag},
                                      {"type", typeCode(token[0])},
                                      {"color", color},
                                      {"hasMoved", moved},
                                      {"canBeTakenByEnPassant", enPassant}}}};
    }
}

Dictionary position(const PresetText& text) {
    Dictionary squares = Dictionary::array();
    // All 64 squares must be present, since a piece's square is its place in this array. An empty
    // object stands for a square without a piece.
    for (int i = 0; i < 64; ++i) {
        squares.push_back(Dictionary::object());
    }
    // White is placed first, so a black token on the same square would replace the white piece.
    placePieces(squares, text.white, "White");
    placePieces(squares, text.black, "Black");
    Dictionary playerOne = {{"color", "White"}};
    // Tests whether a difficulty was given, not whether it is above zero, so a preset with 0 still
    // gets a configuration.
    if (text.whiteDifficulty) {
        playerOne["configuration"] = {{"difficulty", *text.whiteDifficulty}};
    }
    Dictionary playerTwo = {{"color", "Black"}};
    if (text.blackDifficulty) {
        playerTwo["configuration"] = {{"difficulty", *text.blackDifficulty}};
    }
    return Dictionary{{"PlayerOne", playerOne},
                      {"PlayerTwo", playerTwo},
                      {"whitePlayerType", text.whiteType},
                      {"blackPlayerType", text.blackType},
                      {"currentPlayerColor", text.toMove},
                      {"state", {{"type", "inProgress"}}},
                      {"board", {{"squares", squares}}}};
}

constexpr const char* human = "playerType_human";
constexpr const char* ai = "playerType_ai";

constexpr const char* newGameWhite = "Ra1 Nb1 Bc1 Qd1 Ke1 Bf1 Ng1 Rh1 Pa2 Pb2 Pc2 Pd2 Pe2 Pf2 Pg2 Ph2";
constexpr const char* newGameBlack = "Pa7 Pb7 Pc7 Pd7 Pe7 Pf7 Pg7 Ph7 Ra8 Nb8 Bc8 Qd8 Ke8 Bf8 Ng8 Rh8";
// The pawn on b7 is White's b2 pawn, so it names tag 10; without "#10" it would get 26, the tag of
// the black pawn that starts there.
constexpr const char* promotionWhite = "Ra1 Nb1 Bc1 Qd1 Ke1 Bf1 Ng1 Rh1 Pa2 Pc2 Pd2 Pe2 Pf2 Pg2 Ph2 Pb7#10m";
// Leaves a8 and b8 empty, so the white pawn on b7 can advance, and the same text also fits the
// preset where that pawn already stands on b8.
constexpr const char* promotionBlack = "Ra4#17m Nc6#18m Pc7 Pd7 Pe7 Pf7 Pg7 Ph7 Bc8 Qd8 Ke8 Bf8 Ng8 Rh8";
constexpr const char* middlegameWhite =
    "Ra1 Nb1 Qd1 Ke1 Rh1 Pa2 Pb2 Pf2 Pg2 Ph2 Nf3#7m Pd4#11m Pe4#13m Bd5#6m";
constexpr const char* middlegameBlack = "Bg5#22m Nc6#18m Be6#19m Pa7 Pb7 Pc7 Pf7 Pg7 Ph7 Ra8 Qd8 Ke8 Ng8 Rh8";

// Each stored position is built once, on first use, and only copied afterwards.

template <const PresetText& Text> const Dictionary& storedPosition() {
    // Each preset used as `Text` makes its own instance of this function and so its own static
    // dictionary. The presets are namespace-scope constants because a reference template argument
    // needs an object with static storage.
    static const Dictionary built = position(Text);
    return built;
}

// White's king and rooks carry no "m", and b1 to d1, f1 and g1 are empty, so White can castle to
// either side.
constexpr PresetText castling{
    "White",
    "Ra1 Ke1 Rh1 Pa2 Pb2 Pc2 Be2#6m Pf2 Pg2 Ph2 Na3#2m Qd3#4m Nf3#7m Pd4#12m Pe4#13m Bf4#3m",
    "Pa5#25m Pb5#26m Pc5#27m Pd5#28m Pe5#29m Pf6#30m Pg6#31m Ph7 Ra8 Nb8 Bc8 Qd8 Ke8 Bf8 Ng8 Rh8",
    std::nullopt,
    std::nullopt,
    human,
    human};
constexpr PresetText startPosition{"White", newGameWhite, newGameBlack, 2, 2, ai, ai};
// Black's pawn on d5 carries "e" and stands beside the white pawn on e5, so White, to move, can
// take it by going to d6.
constexpr PresetText enPassant{"White",
                               "Ra1 Nb1 Bc1 Qd1 Ke1 Bf1 Ng1 Rh1 Pa2 Pb2 Pc2 Pd2 Pf2 Pg2 Ph2 Pe5#13m",
                               "Pd5#28me Pa6#25m Pb7 Pc7 Pe7 Pf7 Pg7 Ph7 Ra8 Nb8 Bc8 Qd8 Ke8 Bf8 Ng8 Rh8",
                               std::nullopt,
                               std::nullopt,
                               human,
                               human};
constexpr PresetText middlegame{"Black", middlegameWhite, middlegameBlack, 0, 0, ai, ai};
constexpr PresetText whitePromotion{"White",      promotionWhite, promotionBlack, std::nullopt,
                                    std::nullopt, human,          human};
// The pawn already stands on b8 as an unpromoted piece while it is Black's turn.
constexpr PresetText whitePawnOnLastRank{
    "Black",        "Ra1 Nb1 Bc1 Qd1 Ke1 Bf1 Ng1 Rh1 Pa2 Pc2 Pd2 Pe2 Pf2 Pg2 Ph2 Pb8#10m",
    promotionBlack, std::nullopt,
    std::nullopt,   human,
    human};
constexpr PresetText whitePromotionAI{"White", promotionWhite, promotionBlack, 0, std::nullopt, ai, human};
// Black's pawn on h2 has tag 31, that of the g7 pawn. White has no rook on h1, so the pawn can
// advance to that square and promote.
constexpr PresetText blackPromotionAI{"Black",
                                      "Ra1 Nb1 Bc1 Qd1 Ke1 Bf1 Ng1m Pa2 Pb2 Pc2 Pd2 Pe2 Pf2",
                                      "Ph2#31m Pa7 Pb7 Pc7 Pd7 Pe7 Pf7 Ph7 Ra8 Nb8 Bc8 Qd8 Ke8 Bf8 Ng8 Rh8",
                                      std::nullopt,
                                      0,
                                      human,
                                      ai};
// Moving the queen from c8 to e6 gives stalemate: the pawn on f6 is pinned to its king, f7 and f5
// are covered by the queen, g5 by the h4 pawn, and Black's other pieces are blocked.
constexpr PresetText stalemateByWhite{
    "White",
    "Ra1 Nb1 Bc1 Ke1 Bf1 Ng1 Rh1 Pa2 Pb2 Pd2 Pe2 Pf2 Pg2 Pc4#11m Ph4#16m Qc8#4m",
    "Ph5#32m Pf6#30m Kg6#21m Rh6#17m Pe7 Pg7 Qh7#20m Bf8 Ng8 Rh8",
    std::nullopt,
    std::nullopt,
    human,
    human};
// Moving the pawn from f5 to f4 gives stalemate. The knight on d2 and the rook on g3 are pinned by
// the queen on a5 and the bishop on h4, d1 and f2 are covered, and White's other pieces are
// blocked.
constexpr PresetText stalemateByBlack{
    "Black",
    "Bc1 Ke1 Bf1 Ng1 Rh1 Pb2 Nd2#2m Pe2 Pg2 Qh2#4m Pf3#14m Rg3#1m Ph3#16m Pa4#9m Pc4#11me Pd5#12m",
    "Bb3#19m Pe3#29m Bh4#22m Qa5#20m Pc5#27m Pf5#30m Pd6#28m Pa7 Pb7 Pg7 Ph7 Ra8 Nb8 Ke8 Ng8 Rh8",
    std::nullopt,
    std::nullopt,
    human,
    human};
// White's king can take the unprotected pawn on e2, which leaves two bare kings.
constexpr PresetText kingsAndPawn{"White", "Ke1", "Pe2#29 Ke8", std::nullopt, std::nullopt, human, human};

// Works on a copy because the stored dictionary is shared by later calls. Only the two player
// types are replaced, so one preset serves both computer and human matches; any difficulty written
// by the preset stays. The presets are built into the program, so a decoding error here ends in
// fatalError instead of reaching the caller.
ChessCreateSessionMessageData build(const Dictionary& storedPosition, const char* whiteType,
                                    const char* blackType) {
    Dictionary copy = storedPosition;
    copy["blackPlayerType"] = blackType;
    copy["whitePlayerType"] = whiteType;
    try {
        return debugCreationData(copy);
    } catch (const std::exception& error) {
        platform::fatalError(std::string("Chess/ChessMessages+DebugCommon: ") + error.what());
    }
}

} // namespace

// Decodes through JSON text, as positionFromGame does, and lets the decoder's error pass to the
// caller. Each call draws a new seed and id, so two matches from one preset do not share a
// statistics row.
ChessCreateSessionMessageData debugCreationData(const Dictionary& position) {
    ChessCreateSessionMessageData data;
    data.state = host::decodeJson<ChessState>(position.dump());
    data.seed = drawMatchSeed();
    data.matchId = makeMatchId();
    return data;
}

// clang-format off
ChessCreateSessionMessageData debugCastling() { return build(storedPosition<castling>(), human, human); }
ChessCreateSessionMessageData debugStartPositionAI() { return build(storedPosition<startPosition>(), ai, ai); }
// Shares its stored dictionary with the computer version; the difficulty of 2 remains for both
// players.
ChessCreateSessionMessageData debugStartPositionHuman() { return build(storedPosition<startPosition>(), human, human); }
ChessCreateSessionMessageData debugEnPassant() { return build(storedPosition<enPassant>(), human, human); }
ChessCreateSessionMessageData debugMiddlegameAI() { return build(storedPosition<middlegame>(), ai, ai); }
ChessCreateSessionMessageData debugMiddlegameHuman() { return build(storedPosition<middlegame>(), human, human); }
ChessCreateSessionMessageData debugWhitePromotion() { return build(storedPosition<whitePromotion>(), human, human); }
ChessCreateSessionMessageData debugWhitePawnOnLastRank() { return build(storedPosition<whitePawnOnLastRank>(), human, human); }
ChessCreateSessionMessageData debugWhitePromotionAI() { return build(storedPosition<whitePromotionAI>(), ai, human); }
// The arguments are White's type, then Black's, so here the computer plays Black.
ChessCreateSessionMessageData debugBlackPromotionAI() { return build(storedPosition<blackPromotionAI>(), human, ai); }
ChessCreateSessionMessageData debugStalemateByWhite() { return build(storedPosition<stalemateByWhite>(), human, human); }
ChessCreateSessionMessageData debugStalemateByBlack() { return build(storedPosition<stalemateByBlack>(), human, human); }
ChessCreateSessionMessageData debugKingsAndPawn() { return build(storedPosition<kingsAndPawn>(), human, human); }
// clang-format on

} // namespace chess::debugPresets
