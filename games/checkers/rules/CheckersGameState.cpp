/*
 * Advances a checkers match move by move and works out whose turn it is, what may be played and
 * whether the match has ended. New states come from applying a move or forcing an ending, and both
 * go through the constructor, which derives those three values from the stored parts. Replays of
 * saved or received matches repeat the same step from the starting board. The statistics are not
 * stored: they are recomputed by replaying the move list, which must therefore reach back to the
 * start.
 */
#include "games/checkers/rules/CheckersGameState.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/FatalError.hpp"

#include <algorithm>

namespace checkers {

namespace {

constexpr std::size_t fortyMoves = 40;

// The board must already contain the last move, since the mover's colour is read from the piece on
// the landing square. The turn passes only if that piece's colour has no continuation: after a
// white jump that allows another jump, white is still to move. With no move yet, black begins.
CheckersColor sideToMoveAfter(const CheckersMoveCalculator& calculator, const CheckersBoardState& board,
                              const std::optional<CheckersMove>& lastMove) {
    if (!lastMove)
        return CheckersColor::black;
    const CheckersSquareState& square = board.square(lastMove->to);
    if (!square)
        platform::fatalError("the last move was not made by any player");
    const CheckersColor mover = square->color;
    return calculator.continuationMoves(mover, board, lastMove).empty() ? opposite(mover) : mover;
}

std::optional<CheckersMove> lastOf(const std::vector<CheckersMove>& moves) {
    if (moves.empty())
        return std::nullopt;
    return moves.back();
}

} // namespace

// The reasons name the losing colour, so the text is the opposite one: whiteForfeited gives
// "Black". A draw also has a text, which leaves an empty result to mean that the match is still
// running.
std::optional<std::string> winnerText(CheckersEndingReason reason) {
    switch (reason) {
    case CheckersEndingReason::none:
        return std::nullopt;
    case CheckersEndingReason::whiteHasNoMoreMoves:
    case CheckersEndingReason::whiteHasNoPieces:
    case CheckersEndingReason::whiteForfeited:
        return "Black";
    case CheckersEndingReason::blackHasNoMoreMoves:
    case CheckersEndingReason::blackHasNoPieces:
    case CheckersEndingReason::blackForfeited:
        return "White";
    case CheckersEndingReason::fourtyMoveDraw:
    case CheckersEndingReason::threeRepeatedStatesDraw:
    case CheckersEndingReason::agreedDraw:
        return "Draw";
    }
    return std::nullopt;
}

// The parts must agree: the board is the one after the last move, or finding the mover aborts. The
// history is stored as given and may be null; the current position is not added to it here.
CheckersGameState::CheckersGameState(CheckersBoardState board, std::vector<CheckersMove> moves,
                                     const CheckersGameConfiguration& configuration,
                                     CheckersForcedEndingReason forcedEndingReason,
                                     std::shared_ptr<const CheckersRepetitionHistory> history)
    : board_(std::move(board)), moves_(std::move(moves)), moveCalculator_{configuration},
      forcedEndingReason_(forcedEndingReason), history_(std::move(history)) {
    computeDerivedValues();
}

CheckersGameState CheckersGameState::fromMoves(const CheckersGameConfiguration& configuration,
                                               const std::vector<CheckersMove>& moves) {
    CheckersGameState state(CheckersBoardState::starting(), {}, configuration,
                            CheckersForcedEndingReason::none, nullptr);
    for (const CheckersMove& move : moves)
        state = state.applying(move);
    return state;
}

std::optional<CheckersGameState>
CheckersGameState::fromStateData(const CheckersGameConfiguration& configuration,
                                 const CheckersGameStateData& data, std::string* refusal) {
    auto refuse = [&](std::string reason) -> std::optional<CheckersGameState> {
        if (refusal)
            *refusal = std::move(reason);
        return std::nullopt;
    };
    CheckersGameState state(CheckersBoardState::starting(), {}, configuration,
                            CheckersForcedEndingReason::none, nullptr);
    for (std::size_t i = 0; i < data.moves.size(); ++i) {
        const CheckersMoveData& move = data.moves[i];
        // The index counts from 0, so a problem with the third move is reported as "move 2: ".
        const std::string where = "move " + std::to_string(i) + ": ";
        // Tested before the lookup because legalMove also returns nothing once the match is over,
        // and the two refusals would then read the same.
        if (state.isOver())
            return refuse(where + "played after the end of the match");
        auto legal = state.legalMove(move.from.x, move.from.y, move.to.x, move.to.y);
        if (!legal) {
            return refuse(where + toString(CheckersPosition{move.from.x, move.from.y}) + " -> " +
                          toString(CheckersPosition{move.to.x, move.to.y}) + " is not a legal move");
        }
        // The matched legal move is applied, not the received data, which holds only two squares
        // and says nothing of captures or crowning.
        state = state.applying(*legal);
    }
    // Added after the replay: a forced ending set earlier would make the state count as over and
    // the first move would be refused. It also takes precedence over an ending the board itself
    // shows.
    if (data.endingReason != CheckersForcedEndingReason::none)
        state = state.withForcedEnding(data.endingReason);
    return state;
}

CheckersGameState CheckersGameState::applying(const CheckersMove& move) const {
    CheckersBoardState next = board_.applying(move);
    std::vector<CheckersMove> moves = moves_;
    moves.push_back(move);
    // The turn is worked out on the new board, because the repetition key combines the pieces with
    // the side to move. The same pieces with the other colour to move are a different position.
    const CheckersColor toMove = sideToMoveAfter(moveCalculator_, next, move);
    // Captures and crownings are flagged because they change the pieces for good, so no earlier
    // position can come back after them.
    auto history = CheckersRepetitionHistory::after(history_, CheckersPositionKey::of(next, toMove),
                                                    move.isCapture() || move.crowns);
    // The board is moved from only here, after the turn and the key have been read from it. A
    // forced ending carries over to the new state.
    return CheckersGameState(std::move(next), std::move(moves), moveCalculator_.config, forcedEndingReason_,
                             std::move(history));
}

// Board, moves and history stay the same and only the ending can change. Passing none brings back
// whatever ending the board and the moves give.
CheckersGameState CheckersGameState::withForcedEnding(CheckersForcedEndingReason reason) const {
    return CheckersGameState(board_, moves_, moveCalculator_.config, reason, history_);
}

std::optional<CheckersMove> CheckersGameState::legalMove(std::int64_t fromX, std::int64_t fromY,
                                                         std::int64_t toX, std::int64_t toY) const {
    // Nothing is legal once the match has ended, whatever the board would still allow.
    if (isOver())
        return std::nullopt;
    // Squares are compared with the listed moves and never used to index the board, so coordinates
    // off the board simply match nothing.
    for (const CheckersMove& move : possibleMoves_) {
        if (move.from == CheckersPosition{fromX, fromY} && move.to == CheckersPosition{toX, toY})
            return move;
    }
    return std::nullopt;
}

std::vector<CheckersPieceMove> CheckersGameState::possiblePieceMoves() const {
    std::vector<CheckersPieceMove> pieceMoves;
    for (const CheckersMove& move : possibleMoves_) {
        const CheckersSquareState& square = board_.square(move.from);
        if (!square)
            platform::fatalError("no piece at from position");
        pieceMoves.push_back({square->id, square->color, move.from, move.to});
    }
    return pieceMoves;
}

// The legal moves must be in place before the ending is computed, which checks whether that list
// is empty. In a state under construction it starts out empty, so the reverse order would make
// every position look blocked.
void CheckersGameState::computeDerivedValues() {
    const std::optional<CheckersMove> last = lastOf(moves_);
    currentTurn_ = sideToMoveAfter(moveCalculator_, board_, last);
    possibleMoves_ = moveCalculator_.possibleMoves(board_, last);
    endingReason_ = computeEndingReason();
}

// The first match wins: a forced ending, then missing pieces, then missing moves, then the draws.
// Capturing black's last piece therefore reports blackHasNoPieces, although black has no moves
// either. The calculator names the winner, while the ending reasons name the loser, hence the
// swapped colours.
CheckersEndingReason CheckersGameState::computeEndingReason() const {
    switch (forcedEndingReason_) {
    case CheckersForcedEndingReason::whiteForfeited:
        return CheckersEndingReason::whiteForfeited;
    case CheckersForcedEndingReason::blackForfeited:
        return CheckersEndingReason::blackForfeited;
    case CheckersForcedEndingReason::agreedDraw:
        return CheckersEndingReason::agreedDraw;
    case CheckersForcedEndingReason::none:
        break;
    }
    const std::optional<CheckersMove> last = lastOf(moves_);
    if (const auto winner = moveCalculator_.winnerByNoPieces(board_, last)) {
        return *winner == CheckersColor::black ? CheckersEndingReason::whiteHasNoPieces
                                               : CheckersEndingReason::blackHasNoPieces;
    }
    // The legal moves are the last mover's continuation or else the other colour's moves: only
    // when there are none can the other colour be blocked.
    if (possibleMoves_.empty()) {
        if (const auto winner = moveCalculator_.winnerByNoMoves(board_, last)) {
            return *winner == CheckersColor::black ? CheckersEndingReason::whiteHasNoMoreMoves
                                                   : CheckersEndingReason::blackHasNoMoreMoves;
        }
    }
    // The size test must come before the iterator arithmetic, which would otherwise step in front
    // of the list. The window is the last 40 entries of both colours together. If the 11th move is
    // a capture and only quiet moves follow, the draw comes at move 51, when the window holds
    // moves 12 to 51.
    if (moveCalculator_.config.supportedDraws.contains(CheckersSupportedDraw::fourtyMoveDraw) &&
        moves_.size() >= fortyMoves &&
        std::none_of(moves_.end() - fortyMoves, moves_.end(),
                     [](const CheckersMove& m) { return m.isCapture() || m.crowns; })) {
        return CheckersEndingReason::fourtyMoveDraw;
    }
    if (history_ && history_->highestCount() >= 3)
        return CheckersEndingReason::threeRepeatedStatesDraw;
    return CheckersEndingReason::none;
}

std::vector<CheckersPiecePosition> CheckersGameState::piecePositions() const {
    std::vector<CheckersPiecePosition> positions;
    for (const auto& entry : board_.allBoardPieces()) {
        positions.push_back({CheckersPiecePosition::Board{entry.piece, entry.position}});
    }
    // White's boneyard is listed before black's, after the board pieces. The index restarts for
    // each boneyard, so the third entry of either one gets 2.
    for (const auto* boneyard : {&board_.whiteBoneyard(), &board_.blackBoneyard()}) {
        for (std::size_t i = 0; i < boneyard->size(); ++i) {
            positions.push_back({CheckersPiecePosition::Boneyard{(*boneyard)[i], static_cast<int>(i)}});
        }
    }
    return positions;
}

// Builds the full list on each call and searches it. A piece must be on the board or in a
// boneyard; an id found in neither aborts.
CheckersPiecePosition CheckersGameState::piecePosition(CheckersPieceId id) const {
    for (const CheckersPiecePosition& position : piecePositions()) {
        if (position.piece().id == id)
            return position;
    }
    platform::fatalError("no piece with id " + std::string(caseName(id)));
}

// Tells who moved last, not who moves next. In the middle of a jump sequence this is the same
// colour as the current turn.
std::optional<CheckersColor> CheckersGameState::lastMoveColor() const {
    if (moves_.empty())
        return std::nullopt;
    const CheckersSquareState& square = board_.square(moves_.back().to);
    if (!square)
        return std::nullopt;
    return square->color;
}

std::vector<CheckersMoveData> CheckersGameState::movesAsData() const {
    std::vector<CheckersMoveData> data;
    data.reserve(moves_.size());
    for (const CheckersMove& move : moves_) {
        data.push_back({{move.from.x, move.from.y}, {move.to.x, move.to.y}});
    }
    return data;
}

// A move does not carry its colour, so the match is replayed from the starting board and the
// colour is read from the piece about to move. That must happen before the move is applied, while
// the piece still stands on its from square.
std::vector<CheckersMoveRecord> CheckersGameState::moveRecords() const {
    std::vector<CheckersMoveRecord> records;
    CheckersBoardState replay = CheckersBoardState::starting();
    std::optional<CheckersColor> previousColor;
    int jumpIndex = 0;
    for (const CheckersMove& move : moves_) {
        const CheckersSquareState& square = replay.square(move.from);
        if (!square)
            platform::fatalError("no piece at position");
        const CheckersColor color = square->color;
        // Two captures in a row by one colour belong to one sequence, since otherwise the turn
        // would have passed. White jumping twice, black stepping and white jumping again gives 0,
        // 1, 0, 0. The first move has no previous colour and gets 0.
        jumpIndex = move.isCapture() && previousColor == color ? jumpIndex + 1 : 0;
        records.push_back({color, jumpIndex, move.crowns, move.isCapture()});
        previousColor = color;
        replay = replay.applying(move);
    }
    return records;
}

// A jump sequence counts as one move, and longer sequences also count as the shorter ones. A
// triple jump has indices 0, 1 and 2, so it adds one move, three captures, one double and one
// triple. A fifth jump adds only a capture, plus a crown if it crowns.
CheckersMatchTotals CheckersGameState::matchTotals() const {
    CheckersMatchTotals totals;
    for (const CheckersMoveRecord& record : moveRecords()) {
        const bool white = record.color == CheckersColor::white;
        if (record.jumpIndex == 0)
            ++(white ? totals.movesWhite : totals.movesBlack);
        if (record.isCapture)
            ++(white ? totals.capturesWhite : totals.capturesBlack);
        if (record.crowns)
            ++(white ? totals.crownsWhite : totals.crownsBlack);
        if (record.jumpIndex == 1)
            ++(white ? totals.doubleJumpsWhite : totals.doubleJumpsBlack);
        if (record.jumpIndex == 2)
            ++(white ? totals.tripleJumpsWhite : totals.tripleJumpsBlack);
        if (record.jumpIndex == 3)
            ++(white ? totals.quadJumpsWhite : totals.quadJumpsBlack);
    }
    totals.winner = winnerText(endingReason_);
    return totals;
}

} // namespace checkers

namespace checkers {

// Replays the whole match through matchTotals on each call, so keep the result if it is needed
// repeatedly. Figures go in white first, then black, as the row type expects.
std::vector<CheckersStatistic> CheckersGameState::statistics() const {
    const CheckersMatchTotals t = matchTotals();
    namespace Statistics = loc::QFString::Checkers::Statistics;
    return {{Statistics::Moves(), t.movesWhite, t.movesBlack},
            {Statistics::Captures(), t.capturesWhite, t.capturesBlack},
            {Statistics::Crowns(), t.crownsWhite, t.crownsBlack},
            {Statistics::Doubles(), t.doubleJumpsWhite, t.doubleJumpsBlack},
            {Statistics::Triples(), t.tripleJumpsWhite, t.tripleJumpsBlack},
            {Statistics::Quadruples(), t.quadJumpsWhite, t.quadJumpsBlack}};
}

} // namespace checkers
