/*
 * Chooses the computer's moves and plays them. calculateMove asks the opening book first and
 * otherwise rates the board after each candidate move, working on copies; performMove then changes
 * the game's own board and reports the operations to the delegate. Choosing and playing are
 * separate steps, so performMove checks legality again. The game is locked from a weak reference
 * on each use, and once it is gone no move is chosen or made.
 */
#include "games/chesswright/AIPlayer.hpp"

#include "games/chesswright/EngineLog.hpp"
#include "games/chesswright/Game.hpp"
#include "platform/foundation/FatalError.hpp"

#include <cmath>
#include <limits>

namespace chesswright {
namespace {

// The rating of a checkmate. It is finite, and no finite rating lies below its negation, which is
// where the search for a promotion starts.
constexpr double maxRating = std::numeric_limits<double>::max();

} // namespace

// The raters are made in the body because configuration_ is declared after boardRaters_ and is
// only initialised by then. Their order is also the order in which rate adds up the scores.
AIPlayer::AIPlayer(Color playerColor, const AIConfiguration& aiConfiguration)
    : Player(playerColor), configuration_(aiConfiguration) {
    boardRaters_.push_back(std::make_unique<BoardRaterCountPieces>(configuration_));
    boardRaters_.push_back(std::make_unique<BoardRaterCenterOwnership>(configuration_));
    boardRaters_.push_back(std::make_unique<BoardRaterBoardDominance>(configuration_));
    boardRaters_.push_back(std::make_unique<BoardRaterCenterDominance>(configuration_));
    boardRaters_.push_back(std::make_unique<BoardRaterThreatenedPieces>(configuration_));
    boardRaters_.push_back(std::make_unique<BoardRaterPawnProgression>(configuration_));
    boardRaters_.push_back(std::make_unique<BoardRaterKingSurroundingPossession>(configuration_));
    boardRaters_.push_back(std::make_unique<BoardRaterCheckMateOpportunity>(configuration_));
    boardRaters_.push_back(std::make_unique<BoardRaterCenterFourOccupation>(configuration_));
    openingMoves = Opening::allOpeningMoves(playerColor);
}

std::shared_ptr<AIPlayer> AIPlayer::initWithDictionary(const Dictionary& dictionary) {
    auto raw = dictionary::text(dictionary, "color");
    auto color = raw ? colorFromRawValue(*raw) : std::nullopt;
    const Dictionary* configurationDictionary = dictionary::object(dictionary, "configuration");
    auto configuration = configurationDictionary
                             ? AIConfiguration::initWithDictionary(*configurationDictionary)
                             : std::nullopt;
    // Both parts are required: without a readable colour or configuration the result is a null
    // pointer.
    if (!color || !configuration) {
        return nullptr;
    }
    return std::make_shared<AIPlayer>(*color, *configuration);
}

Dictionary AIPlayer::dictionaryRepresentation() const {
    Dictionary dictionary = Dictionary::object();
    if (!color) {
        platform::fatalError("An AI player without a colour");
    }
    dictionary["color"] = std::string(rawValue(*color));
    dictionary["configuration"] = configuration_.dictionaryRepresentation();
    return dictionary;
}

bool AIPlayer::isEqual(const Player& other) const {
    // The cast gives null for another kind of player, which therefore never equals this one.
    const auto* ai = dynamic_cast<const AIPlayer*>(&other);
    return ai != nullptr && ai->color == color && ai->configuration_ == configuration_;
}

double AIPlayer::rate(const Board& board) const {
    double rating = 0;
    for (const auto& rater : boardRaters_) {
        // Raw scores are finite, so a rater of weight 0 would only add 0: the easy level
        // skips its costliest raters this way.
        if (rater->weight() != 0) {
            // Dereferences the colour without a test, so callers must make sure that it is set, as
            // calculateMove does.
            rating += rater->ratingFor(board, *color);
        }
    }
    return rating;
}

std::optional<Move> AIPlayer::calculateMove(const Board& board) const {
    auto owner = game.lock();
    if (!owner || !(owner->state == Game::State::inProgress()) || !color) {
        return std::nullopt;
    }
    if (auto book = Opening::bookMove(openingMoves, board, owner->seed)) {
        // The rating of 0 carries no judgement, since a book move is returned without being
        // compared with other candidates.
        return Move::single(book->first, book->second, 0);
    }
    return highestRatedMove(board);
}

// Tries queen, knight, rook and bishop; keeps a board only when it rates strictly higher, so
// on equal ratings the earlier type wins. A mating promotion rates highest.
Board AIPlayer::boardAfterPromotion(const Board& board) const {
    auto promotable = board.getLocationsOfPromotablePawns(*color);
    if (promotable.empty()) {
        return board;
    }
    // Only the first pawn found is promoted. performMove takes the front of the same list, so both
    // speak of the same square.
    const BoardLocation location = promotable.front();
    const Piece* pawn = board.pieceAt(location);
    const Color opponent = opposite(*color);
    Board best = board;
    double bestRating = -maxRating;
    for (PieceType type : {PieceType::queen, PieceType::knight, PieceType::rook, PieceType::bishop}) {
        Board trial = board;
        // The new piece keeps the pawn's tag, so whoever follows pieces by tag still finds it
        // after the promotion.
        trial.setPiece(Piece(type, pawn->color, pawn->tag), location);
        double rating = trial.isColorInCheckMate(opponent) ? maxRating : rate(trial);
        if (rating > bestRating) {
            bestRating = rating;
            best = std::move(trial);
        }
    }
    return best;
}

std::optional<Move> AIPlayer::highestRatedMove(const Board& board) const {
    const Color own = *color;
    const Color opponent = opposite(own);
    const double suicideWeight = configuration_.suicideMultipler.value();
    std::vector<Move> candidates;

    for (BoardLocation from : BoardLocation::all()) {
        const Piece* piece = board.pieceAt(from);
        if (piece == nullptr || piece->color != own) {
            continue;
        }
        for (BoardLocation to : BoardLocation::all()) {
            if (!checkMove(from, to).allowed()) {
                continue;
            }
            // Each candidate is played on its own copy, so the board passed in stays as it was for
            // the next one.
            Board after = board;
            after.applyMove(from, to);
            // Promotes before rating, so a pawn reaching the far rank counts as the piece it
            // becomes, and a mate by promotion is seen.
            after = boardAfterPromotion(after);
            double rating = after.isColorInCheckMate(opponent) ? maxRating : rate(after);
            // A weight of 0 leaves every rating as it is, so the reach test is skipped then.
            if (suicideWeight != 0 && after.canColorMoveAnyPieceToLocation(opponent, to)) {
                // Takes off a share of the magnitude, so the rating falls whatever its sign: with
                // a weight of 0.5, 4 becomes 2 and -4 becomes -6. Without fabs, -4 would rise to
                // -2.
                rating -= std::fabs(rating) * suicideWeight;
            }
            candidates.push_back(Move::single(from, to, rating));
        }
    }

    auto owner = game.lock();
    for (CastleSide side : {CastleSide::kingSide, CastleSide::queenSide}) {
        // The right to castle is read from the game's board while the castling is played on a copy
        // of the board passed in, so both must hold the same position.
        if (!owner || !owner->board.canColorCastle(own, side)) {
            continue;
        }
        Board after = board;
        after.performCastle(own, side);
        double rating = after.isColorInCheckMate(opponent) ? maxRating : rate(after);
        candidates.push_back(Move::castling(own, side, rating));
    }

    if (candidates.empty()) {
        engineDiagnostic("There are no possible moves!");
        return std::nullopt;
    }
    const Move* best = &candidates.front();
    for (const Move& candidate : candidates) {
        // Strictly higher, so the earliest of equal candidates wins: of two mating moves, the one
        // from the lower square index is kept, and castling loses a tie with any single-piece
        // move.
        if (candidate.rating > best->rating) {
            best = &candidate;
        }
    }
    // Returns a copy, since best points into the local list.
    return *best;
}

bool AIPlayer::isLegalNow(const Move& move) const {
    auto owner = game.lock();
    // Compares identity rather than isEqual, so another player object of the same colour and
    // difficulty does not pass for the one whose turn it is.
    if (!owner || !color || owner->currentPlayer.get() != this) {
        return false;
    }
    if (const auto* single = std::get_if<Move::MoveType::singlePiece>(&move.type.value)) {
        return checkMove(single->from, single->to).allowed();
    }
    const auto& castle = std::get<Move::MoveType::castle>(move.type.value);
    // The colour is part of the move, so it is checked too; otherwise a move could castle for the
    // opponent.
    return castle.color == *color && owner->board.canColorCastle(castle.color, castle.side);
}

bool AIPlayer::performMove(const Move& move) {
    auto owner = game.lock();
    if (!owner || !(owner->state == Game::State::inProgress())) {
        return false;
    }
    if (!isLegalNow(move)) {
        engineLog("Refusing a computer move that is not legal in this position");
        return false;
    }
    std::vector<BoardOperation> operations;
    if (const auto* single = std::get_if<Move::MoveType::singlePiece>(&move.type.value)) {
        operations = owner->board.movePiece(single->from, single->to);
    } else {
        const auto& castle = std::get<Move::MoveType::castle>(move.type.value);
        operations = owner->board.performCastle(castle.color, castle.side);
    }
    // Looked up before the promotion, because afterwards the pawn is gone and its square could no
    // longer be found this way.
    auto promotable = owner->board.getLocationsOfPromotablePawns(*color);
    if (!promotable.empty()) {
        owner->board = boardAfterPromotion(owner->board);
        const BoardLocation location = promotable.front();
        // Added last, so a receiver sees the pawn arrive before it is transformed, and reads the
        // piece type from the board already promoted.
        operations.push_back(BoardOperation::transform(*owner->board.pieceAt(location), location));
    }
    // Without a delegate the move still stands and the result is still true.
    if (auto receiver = delegate.lock()) {
        receiver->playerDidMakeMove(*this, operations);
    }
    return true;
}

} // namespace chesswright
