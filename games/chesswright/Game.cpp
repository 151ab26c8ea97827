/*
 * Runs a match between two players and converts it to and from a dictionary. A player changes the
 * board first and then reports the operations here; the game relays them to its observer, looks
 * for mate or stalemate against the other side, and otherwise passes the turn. The observer is
 * held weakly and locked anew for each notification, so a match also runs with nobody watching.
 * Bad input from a dictionary gives null, while broken internal state ends in a fatal error.
 */
#include "games/chesswright/Game.hpp"

#include "games/chesswright/AIPlayer.hpp"
#include "games/chesswright/EngineLog.hpp"
#include "games/chesswright/Human.hpp"
#include "platform/foundation/FatalError.hpp"

#include <typeinfo>

namespace chesswright {
namespace {

// These two strings are part of the saved form: playerTypeText writes them and makePlayer reads
// them back, so changing one makes existing dictionaries unreadable.
constexpr const char* humanType = "playerType_human";
constexpr const char* aiType = "playerType_ai";

bool isExactly(const std::shared_ptr<Player>& player, const std::type_info& type) {
    const Player* object = player.get();
    // typeid on the dereferenced object gives its dynamic type, so a class derived from the asked
    // one does not match. A null player matches nothing.
    return object && typeid(*object) == type;
}

std::shared_ptr<Player> makePlayer(const std::string& type, const Dictionary& dictionary) {
    if (type == humanType) {
        return Human::initWithDictionary(dictionary);
    }
    if (type == aiType) {
        return AIPlayer::initWithDictionary(dictionary);
    }
    // An unknown type name gives null, which initWithDictionary passes on as a refusal.
    return nullptr;
}

std::string playerTypeText(const std::shared_ptr<Player>& player, const char* unknownTypeMessage) {
    if (isExactly(player, typeid(Human))) {
        return humanType;
    }
    if (isExactly(player, typeid(AIPlayer))) {
        return aiType;
    }
    platform::fatalError(unknownTypeMessage);
}

} // namespace

std::shared_ptr<Game> Game::init(std::shared_ptr<Player> firstPlayer, std::shared_ptr<Player> secondPlayer,
                                 Board board, Color colorToMove, std::int64_t seed) {
    if (!firstPlayer || !secondPlayer || firstPlayer->color == secondPlayer->color) {
        platform::fatalError("Both players cannot have the same color");
    }
    // make_shared needs a public constructor; the private Token keeps outside code from naming the
    // argument, so games are created through here and are owned by a shared_ptr before wirePlayers
    // runs.
    auto game = std::make_shared<Game>(Token{}, std::move(board), seed);
    const bool firstIsWhite = firstPlayer->color == Color::white;
    // The arguments may come in either order, since seats follow colour: with a black first player
    // and a white second one, the second becomes whitePlayer.
    game->whitePlayer = firstIsWhite ? firstPlayer : secondPlayer;
    game->blackPlayer = firstPlayer->color == Color::black ? firstPlayer : secondPlayer;
    game->wirePlayers(colorToMove);
    return game;
}

void Game::wirePlayers(Color colorToMove) {
    // shared_from_this works only once a shared_ptr owns the game, which is why the wiring is a
    // step of its own and not part of the constructor.
    std::shared_ptr<Game> self = shared_from_this();
    if (whitePlayer) {
        whitePlayer->delegate = self;
    }
    if (blackPlayer) {
        blackPlayer->delegate = self;
    }
    if (whitePlayer) {
        whitePlayer->game = self;
    }
    if (blackPlayer) {
        blackPlayer->game = self;
    }
    // The turn is a pointer to one of the two seats, so it has to be set again whenever the seats
    // get new objects; otherwise currentPlayer would still be the replaced one.
    currentPlayer = colorToMove == Color::white ? whitePlayer : blackPlayer;
}

void Game::assignPlayers(std::shared_ptr<Player> white, std::shared_ptr<Player> black, Color colorToMove) {
    whitePlayer = std::move(white);
    blackPlayer = std::move(black);
    wirePlayers(colorToMove);
}

void Game::playerDidMakeMove(Player& player, const std::vector<BoardOperation>& operations) {
    if (currentPlayer.get() != &player) {
        // A report out of turn is only noted; the operations are still relayed and the position is
        // still judged.
        engineDiagnostic("Warning - Wrong player took turn");
    }
    // Keep ourselves alive while the observer reacts.
    std::shared_ptr<Game> self = shared_from_this();
    if (auto observer = delegate.lock()) {
        observer->gameWillBeginUpdates(*this);
    }
    for (const BoardOperation& operation : operations) {
        if (!operation.type || !operation.piece || !operation.location) {
            platform::fatalError("A board operation is missing its type, piece or location");
        }
        // Locked again for each operation, because the observer may disappear during an earlier
        // callback. Without one the loop still goes on, so malformed operations are caught either
        // way.
        auto observer = delegate.lock();
        if (!observer) {
            continue;
        }
        switch (operation.type->kind) {
        case BoardOperation::Kind::removePiece:
            observer->gameDidRemovePiece(*this, *operation.piece, *operation.location,
                                         operation.type->removeReason);
            break;
        case BoardOperation::Kind::movePiece:
            observer->gameDidMovePiece(*this, *operation.piece, *operation.location);
            break;
        case BoardOperation::Kind::transformPiece:
            observer->gameDidTransformPiece(*this, *operation.piece, *operation.location);
            break;
        }
    }
    if (!currentPlayer || !currentPlayer->color) {
        platform::fatalError("The player to move has no colour");
    }
    const Color mover = *currentPlayer->color;
    // The board already holds the move, so the side to examine is the opponent of the current
    // player: after White's move, Black is tested, and a mate is stored as won(white).
    const Color other = opposite(mover);
    if (board.isColorInCheckMate(other)) {
        // The state is set before the observer is called, so a callback that reads it sees the
        // finished match. This path returns without gameDidEndUpdates and without passing the
        // turn.
        state = State::won(mover);
        if (auto observer = delegate.lock()) {
            observer->gameWonByPlayer(*this, *currentPlayer);
        }
        return;
    }
    if (board.isColorInStalemate(other)) {
        // Stores the side that has no move, not the side that caused the stalemate.
        state = State::staleMate(other);
        if (auto observer = delegate.lock()) {
            observer->gameEndedInStaleMate(*this);
        }
        return;
    }
    if (auto observer = delegate.lock()) {
        observer->gameDidEndUpdates(*this);
    }
    // The next player is derived from the one who reported, and is set before the notification
    // below so that the observer finds the new player in currentPlayer.
    currentPlayer = whitePlayer.get() == &player ? blackPlayer : whitePlayer;
    if (auto observer = delegate.lock()) {
        observer->gameDidChangeCurrentPlayer(*this);
    }
}

void Game::forfeit(Player& player) {
    // A forfeit that arrives after the end (a late request, a peer's) must not rewrite the result.
    if (!(state == State::inProgress())) {
        engineLog("Ignoring a forfeit: the game is not in progress");
        return;
    }
    state = State::won(player.color == Color::black ? Color::white : Color::black);
    if (auto observer = delegate.lock()) {
        observer->gameWonByForfeit(*this, player);
    }
}

Game::GameType Game::gameType() const {
    if (isExactly(whitePlayer, typeid(Human)) && isExactly(blackPlayer, typeid(Human))) {
        return GameType::humanVsHuman;
    }
    if (isExactly(whitePlayer, typeid(AIPlayer)) && isExactly(blackPlayer, typeid(AIPlayer))) {
        return GameType::computerVsComputer;
    }
    // Whatever is left lands here: one person and one computer in either seat, and also a pair
    // with an empty seat.
    return GameType::humanVsComputer;
}

std::shared_ptr<Player> Game::waitingPlayer() const {
    if (currentPlayer && currentPlayer->color == Color::white) {
        return blackPlayer;
    }
    return whitePlayer;
}

void Game::awardWinToWaitingPlayer() {
    std::shared_ptr<Player> winner = waitingPlayer();
    if (!winner || !winner->color) {
        platform::fatalError("The waiting player has no colour");
    }
    // Unlike forfeit, which names the loser to the observer, this names the winner.
    state = State::won(*winner->color);
    if (auto observer = delegate.lock()) {
        observer->gameWonByPlayer(*this, *winner);
    }
}

bool Game::isEqual(const Game& other) const {
    auto same = [](const std::shared_ptr<Player>& a, const std::shared_ptr<Player>& b) {
        // An empty seat equals nothing, not even another empty seat, so a game lacking a player is
        // unequal even to itself.
        return a && b && a->isEqual(*b);
    };
    return same(whitePlayer, other.whitePlayer) && same(blackPlayer, other.blackPlayer) &&
           same(currentPlayer, other.currentPlayer) && board == other.board && state == other.state;
}

// --- dictionary form

Dictionary Game::State::dictionaryRepresentation() const {
    switch (kind) {
    case Kind::inProgress:
        return Dictionary{{"type", "inProgress"}};
    case Kind::staleMate:
        return Dictionary{{"type", "stalemate"}, {"color", std::string(rawValue(color))}};
    case Kind::won:
        return Dictionary{{"type", "won"}, {"color", std::string(rawValue(color))}};
    }
    // Reached only if kind holds a value outside the enumeration.
    return Dictionary{{"type", "inProgress"}};
}

std::optional<Game::State> Game::State::initWithDictionary(const Dictionary& dictionary) {
    auto type = dictionary::text(dictionary, "type");
    if (!type) {
        return std::nullopt;
    }
    // Decided before the colour is read, because a running match is written without one. The other
    // two kinds are refused if their colour is missing or unknown.
    if (*type == "inProgress") {
        return inProgress();
    }
    auto rawColor = dictionary::text(dictionary, "color");
    auto color = rawColor ? colorFromRawValue(*rawColor) : std::nullopt;
    if (!color) {
        return std::nullopt;
    }
    if (*type == "stalemate") {
        return staleMate(*color);
    }
    if (*type == "won") {
        return won(*color);
    }
    return std::nullopt;
}

Dictionary Game::dictionaryRepresentation() const {
    if (!currentPlayer || !currentPlayer->color) {
        platform::fatalError("The player to move has no colour");
    }
    Dictionary dictionary = Dictionary::object();
    dictionary["state"] = state.dictionaryRepresentation();
    dictionary["board"] = board.dictionaryRepresentation();
    // Also guards the next line: a null player matches neither type and ends in the fatal error,
    // so whitePlayer is not null when it is dereferenced. The black pair below relies on the same
    // order.
    dictionary["whitePlayerType"] = playerTypeText(whitePlayer, "Cannot determine white player type");
    dictionary["PlayerOne"] = whitePlayer->dictionaryRepresentation();
    dictionary["blackPlayerType"] = playerTypeText(blackPlayer, "Cannot determine black player type");
    dictionary["PlayerTwo"] = blackPlayer->dictionaryRepresentation();
    dictionary["currentPlayerColor"] = std::string(rawValue(*currentPlayer->color));
    return dictionary;
}

std::shared_ptr<Game> Game::initWithDictionary(const Dictionary& dictionary, std::int64_t seed) {
    const Dictionary* stateDictionary = dictionary::object(dictionary, "state");
    auto state = stateDictionary ? State::initWithDictionary(*stateDictionary) : std::nullopt;
    const Dictionary* boardDictionary = dictionary::object(dictionary, "board");
    auto board = boardDictionary ? Board::initWithDictionary(*boardDictionary) : std::nullopt;
    auto rawColor = dictionary::text(dictionary, "currentPlayerColor");
    auto colorToMove = rawColor ? colorFromRawValue(*rawColor) : std::nullopt;
    if (!state || !board || !colorToMove) {
        engineDiagnostic("Unable to recreate game, missing values");
        return nullptr;
    }
    auto whiteType = dictionary::text(dictionary, "whitePlayerType");
    const Dictionary* playerOne = dictionary::object(dictionary, "PlayerOne");
    auto blackType = dictionary::text(dictionary, "blackPlayerType");
    const Dictionary* playerTwo = dictionary::object(dictionary, "PlayerTwo");
    if (!whiteType || !playerOne || !blackType || !playerTwo) {
        return nullptr;
    }
    std::shared_ptr<Player> first = makePlayer(*whiteType, *playerOne);
    std::shared_ptr<Player> second = makePlayer(*blackType, *playerTwo);
    if (!first || !second) {
        return nullptr;
    }
    // Outside input: two players of one colour are refused, not a crash.
    if (first->color == second->color) {
        engineLog("Unable to recreate game: both players have the same color");
        return nullptr;
    }
    // Seats are given by each player's own colour, not by the key it was stored under, so a black
    // PlayerOne still ends up as blackPlayer. The seed is not in the dictionary and comes from the
    // caller.
    auto game = init(std::move(first), std::move(second), std::move(*board), *colorToMove, seed);
    // init leaves the state at in progress, so the restored one is put in afterwards.
    game->state = *state;
    return game;
}

} // namespace chesswright
