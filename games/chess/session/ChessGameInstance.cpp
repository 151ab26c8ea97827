#include "games/chess/session/ChessGameInstance.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/AppReview.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/Overloaded.hpp"

#include <algorithm>

namespace chess {

namespace {

void log(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::chess);
}

} // namespace

platform::Analytics::Result matchResultForLocalPlayers(const ChessEndType& end, bool whiteIsLocal,
                                                       bool blackIsLocal) {
    const auto winner = end.winner();
    if (!winner)
        return platform::Analytics::Result::stalemate;
    const bool winnerIsLocal = *winner == ChessPieceColor::white ? whiteIsLocal : blackIsLocal;
    return winnerIsLocal ? platform::Analytics::Result::win : platform::Analytics::Result::lose;
}

ChessGameInstance::ChessGameInstance(Dependencies dependencies) : deps_(std::move(dependencies)) {}

std::shared_ptr<ChessGameInstance> ChessGameInstance::create(Dependencies dependencies,
                                                             const ChessCreateSessionMessageData& data) {
    std::shared_ptr<ChessGameInstance> instance(new ChessGameInstance(std::move(dependencies)));
    instance->deps_.table->setPieceListener(instance);
    if (instance->deps_.gameSaveService)
        instance->deps_.gameSaveService->setInstance(instance);
    if (!instance->setUp(data, instance->deps_.playerSlots)) {
        log("starting a new match in place of the refused one");
        instance->setUp(makeNewGameCreationData(), instance->deps_.playerSlots);
    }
    return instance;
}

bool ChessGameInstance::setUp(const ChessCreateSessionMessageData& data,
                              const platform::GamePlayerSlots<Chess>& slots) {
    auto actions = std::make_shared<ChessNetworkActions>();
    auto controller = ChessGame::create(
        {deps_.configuration, actions, slots, deps_.gameSaveService, deps_.achievementManager}, data);
    if (!controller) {
        log("refused creation data that cannot be played; the match goes on");
        return false;
    }
    // The old match's pieces leave the table before the new match's are placed.
    deps_.table->resetBoard();
    deps_.pages->close();
    controller_ = std::move(controller);
    actions->chessNetwork = std::shared_ptr<ChessNetworkActions::Network>(shared_from_this());
    deps_.playerSlots = slots;
    winPending_ = winShown_ = promotionShown_ = false;
    deps_.table->setOccupants(slots.occupant(0), slots.occupant(1));
    deps_.table->setLocalColors(slots.isLocalPlayerSlot(0), slots.isLocalPlayerSlot(1));
    controller_->setEventSink(weak_from_this());
    controller_->setState();
    if (controller_->isPlaying())
        deps_.table->showHint();
    return true;
}

// MARK: - The game instance

void ChessGameInstance::tick(double deltaTime) {
    deps_.table->tick(deltaTime);
    // The table holds the end of the match for a while; the win page follows once it is idle.
    if (winPending_ && deps_.table->isIdle()) {
        winPending_ = false;
        winShown_ = true;
        deps_.table->hideHint();
        const ChessGameSummary& summary = *controller_->endSummary();
        if (!controller_->isDoingChessReplay())
            markReviewMomentAfter(summary);
        deps_.pages->showWin({deps_.playerSlots.occupant(0), deps_.playerSlots.occupant(1)}, summary);
        // The match is over for its save: a finished match is not offered to resume.
        if (deps_.gameSaveService)
            deps_.gameSaveService->finish();
    }
}

host::FrameDue ChessGameInstance::secondsUntilDue() const {
    return host::earliestDue(host::dueWhile(winPending_ && deps_.table->isIdle()),
                             deps_.table->secondsUntilDue());
}

// A person here who has just beaten the easy bot is in a good mood to be asked for a rating.
void ChessGameInstance::markReviewMomentAfter(const ChessGameSummary& summary) const {
    const auto winner = summary.endType.winner();
    if (!winner || !isLocalColor(*winner) || !deps_.playerSlots.isAiSlot(1))
        return;
    if (deps_.playerSlots.aiConfiguration(1).level == platform::EmberwickAIConfiguration::Level::easy)
        platform::AppReview::markReviewDue();
}

void ChessGameInstance::handleInGameUIEvent(ChessInGameEvent event) {
    switch (event) {
    case ChessInGameEvent::forfeit:
        tryForfeit();
        break;
    case ChessInGameEvent::stats:
        deps_.pages->showStatistics();
        break;
    }
}

void ChessGameInstance::tearDown() {
    deps_.table->tearDown();
    deps_.pages->close();
}

void ChessGameInstance::tryForfeit() {
    const bool white = deps_.playerSlots.isLocalPlayerSlot(0);
    const bool black = deps_.playerSlots.isLocalPlayerSlot(1);
    if (!white && !black) {
        platform::logMessage("cannot forfeit when not assigned to seat", platform::LogCategory::network);
        return;
    }
    if (!controller_->isPlaying())
        return;
    // Both seats here (one device passed between two people) is not one seat to forfeit for: it is
    // told, and the side to move gives up rather than the program stop.
    ChessPieceColor color = white ? ChessPieceColor::white : ChessPieceColor::black;
    if (white && black) {
        platform::logMessage("Cannot forfeit for more or less than 1 slot",
                             platform::LogCategory::guruMeditation);
        color = controller_->colorToMove().value_or(ChessPieceColor::white);
    }
    deps_.networkSender.sendForfeit(color);
}

// MARK: - The network receiver

void ChessGameInstance::receiveStateUpdate(const ChessStateUpdateMessageData& update) {
    if (auto refusal = controller_->refusalOf(update)) {
        log("[CHESS] - refused an executed update: " + *refusal);
        return;
    }
    std::visit(
        platform::overloaded{
            [this](const ChessStateUpdateType::humanMove& value) { controller_->tryMakeMoveHuman(value._0); },
            [this](const ChessStateUpdateType::pawnPromotion& value) {
                controller_->selectPromotedTypeForPawn(value._0.pieceType);
            },
            [this](const ChessStateUpdateType::snapPieceBack& value) {
                controller_->snapPiece(static_cast<int>(value._0.pieceId));
            },
            [this](const ChessStateUpdateType::aiMove& value) { controller_->performAiMove(value._0); },
            [this](const ChessStateUpdateType::forfeit& value) {
                controller_->forfeit(value._0);
            }},
        update.data.value);
}

void ChessGameInstance::playerSlotsChanged(const platform::GamePlayerSlots<Chess>& slots) {
    log("[CHESS] - Player slots changed");
    deps_.playerSlots = slots;
    controller_->assignPlayers(slots);
    deps_.table->setOccupants(slots.occupant(0), slots.occupant(1));
    deps_.table->setLocalColors(slots.isLocalPlayerSlot(0), slots.isLocalPlayerSlot(1));
    controller_->checkForBotTurn();
    populateEvents(controller_->eventQueue());
}

void ChessGameInstance::restart(const ChessCreateSessionMessageData& data,
                                const platform::GamePlayerSlots<Chess>& slots) {
    setUp(data, slots);
}

// MARK: - Showing events

void ChessGameInstance::populateEvents(ChessGameEventQueue& queue) {
    bool answersPromotion = false;
    for (const auto& event : queue.list()) {
        if (event->type() == ChessGameEventEnum::gameWonByPlayer ||
            event->type() == ChessGameEventEnum::gameEndedInStaleMate) {
            if (!winShown_)
                winPending_ = true;
        }
        answersPromotion = answersPromotion || event->type() == ChessGameEventEnum::selectPromotedTypeForPawn;
    }
    const bool replay = controller_->isDoingChessReplay();
    deps_.table->populateEvents(queue);
    // The table answers a promotion as it takes the choice: a promotion that mates ends the match
    // inside this very drain.
    if (answersPromotion && !controller_->isPlaying() && !winShown_)
        winPending_ = true;
    const bool matchEnded = winPending_ && !replay;
    if (matchEnded && !winShown_)
        trackMatchResult();
    refreshTurnPresentation();
}

// The hint tells whose turn it is, and while the side to move is in check it says so; the
// pieces that give check are marked on the board.
void ChessGameInstance::refreshTurnPresentation() {
    if (!controller_->isPlaying()) {
        // The table shows the end of the match in the hint until the win page opens.
        deps_.table->showCheck({});
        deps_.table->followRemoteDrags(std::nullopt);
        return;
    }
    showPromotionIfLocal();
    const auto toMove = controller_->colorToMove();
    // Another device's player carries the pieces of the side to move only while it is theirs to move.
    const bool remoteMove = toMove && !isLocalColor(*toMove) && !controller_->pendingPromotion();
    deps_.table->followRemoteDrags(remoteMove ? toMove : std::nullopt);
    std::vector<chesswright::BoardLocation> checking;
    if (toMove)
        checking = controller_->game().board.checkingPieceLocations(toEngineColor(*toMove));
    const bool inCheck = !checking.empty();
    deps_.table->showCheck(checking);
    // While the side to move is in check the header warns of it, over what to do or who thinks;
    // otherwise the player here reads that it is their turn, and another side's thinking stands
    // alone. While the player here chooses a promotion, the hint names the choice alone.
    const std::optional<platform::QFString> checkHeader =
        inCheck ? std::optional(loc::QFString::Chess::CheckText()) : std::nullopt;
    const auto& promotion = controller_->pendingPromotion();
    if (promotion && isLocalColor(promotion->color) && !controller_->isDoingChessReplay()) {
        deps_.table->setHintMessage(std::nullopt, loc::QFString::Chess::PromotePawnTitleText());
    } else if (toMove && isLocalColor(*toMove)) {
        deps_.table->setHintMessage(checkHeader.value_or(loc::QFString::Turn::YourTurn()),
                                    loc::QFString::Chess::Hint::PickValidPiece());
    } else {
        deps_.table->setHintMessage(checkHeader, toMove == ChessPieceColor::black
                                                     ? loc::QFString::Chess::BlackIsThinking()
                                                     : loc::QFString::Chess::WhiteIsThinking());
    }
    deps_.table->showHint();
}

// The promotion page shows on the device that holds the promoting side's seat, also when both
// seats are here; it sends the choice once and closes.
void ChessGameInstance::showPromotionIfLocal() {
    const auto& pending = controller_->pendingPromotion();
    if (!pending) {
        promotionShown_ = false;
        return;
    }
    if (promotionShown_ || !isLocalColor(pending->color) || controller_->isDoingChessReplay())
        return;
    promotionShown_ = true;
    std::weak_ptr<ChessGameInstance> weak = weak_from_this();
    auto sent = std::make_shared<bool>(false);
    deps_.pages->showPromotion(pending->color, pending->choices, [weak, sent](ChessPieceType type) {
        auto self = weak.lock();
        if (!self || *sent)
            return;
        *sent = true;
        self->deps_.pages->close();
        self->controller_->tryPawnPromotionNetwork(type);
    });
}

void ChessGameInstance::trackMatchResult() {
    const auto& summary = controller_->endSummary();
    if (!deps_.trackMatchEnd || !summary)
        return;
    deps_.trackMatchEnd(matchResultForLocalPlayers(summary->endType, deps_.playerSlots.isLocalPlayerSlot(0),
                                                   deps_.playerSlots.isLocalPlayerSlot(1)));
}

bool ChessGameInstance::isLocalColor(ChessPieceColor color) const {
    return deps_.playerSlots.isLocalPlayerSlot(static_cast<std::int64_t>(color));
}

// MARK: - The table's pieces

bool ChessGameInstance::canPickUp(chesswright::BoardLocation from) const {
    if (!from.isInBounds() || !controller_->isPlaying() || controller_->pendingPromotion())
        return false;
    const auto toMove = controller_->colorToMove();
    if (!toMove || !isLocalColor(*toMove))
        return false;
    const chesswright::Piece* piece = controller_->game().board.pieceAt(from);
    return piece != nullptr && toChessPieceColor(piece->color) == *toMove;
}

std::vector<chesswright::BoardLocation>
ChessGameInstance::legalTargets(chesswright::BoardLocation from) const {
    return canPickUp(from) ? targetsOfSideToMove(from) : std::vector<chesswright::BoardLocation>{};
}

std::vector<chesswright::BoardLocation>
ChessGameInstance::targetsOfSideToMove(chesswright::BoardLocation from) const {
    const auto toMove = controller_->colorToMove();
    if (!from.isInBounds() || !controller_->isPlaying() || controller_->pendingPromotion() || !toMove)
        return {};
    const auto& board = controller_->game().board;
    const chesswright::Piece* piece = board.pieceAt(from);
    if (piece == nullptr || toChessPieceColor(piece->color) != *toMove)
        return {};
    auto targets = board.legalMoveLocations(from);
    if (piece->type == chesswright::PieceType::king) {
        for (auto side : {chesswright::CastleSide::kingSide, chesswright::CastleSide::queenSide}) {
            if (board.canColorCastle(piece->color, side))
                targets.push_back(chesswright::BoardLocation::initWithXY(
                    chesswright::Board::CastleMove(piece->color, side).kingEndXPos, from.y()));
        }
    }
    return targets;
}

void ChessGameInstance::pieceDropped(chesswright::BoardLocation from, chesswright::BoardLocation to,
                                     const host::Transform& drop) {
    if (!canPickUp(from) || !to.isInBounds())
        return;
    controller_->tryMakeMoveHumanNetwork(from.x(), from.y(), to.x(), to.y(), drop);
}

void ChessGameInstance::pieceReturned(int pieceId) {
    controller_->snapPieceNetwork(pieceId);
}

} // namespace chess
