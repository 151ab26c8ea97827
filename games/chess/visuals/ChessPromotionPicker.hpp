#pragma once

#include "games/chess/assets/ChessAssetManifest.hpp"
#include "games/chess/session/ChessPages.hpp"

#include "host/scene/Entity.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/InputListeners.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace chess {

// The promotion page on the table itself: the pieces a waiting pawn may become stand in a row
// over the middle of the board, lift when hovered, and a click chooses one (once; the row then
// goes). The win and statistics pages are the 2D screens' and are not shown here.
class ChessPromotionPicker final : public ChessPages,
                                   public platform::PressableInputListener,
                                   public std::enable_shared_from_this<ChessPromotionPicker> {
public:
    // `parent` is the board's root (turned for black), so the row faces the local player.
    static std::shared_ptr<ChessPromotionPicker>
    make(const ChessAssetManifest& assets, std::shared_ptr<host::Entity> parent,
         std::shared_ptr<platform::AnyInputCoordinator> inputCoordinator);

    void showPromotion(ChessPieceColor color, const std::vector<ChessPieceType>& choices,
                       std::function<void(ChessPieceType)> choose) override;
    void showWin(const std::vector<platform::PlayerSlotOccupant>&, const ChessGameSummary&) override {}
    void showStatistics() override {}
    void close() override;

    // A choice as the player's click makes it.
    void choose(const host::Entity& entity);
    const std::vector<std::shared_ptr<host::Entity>>& choiceEntities() const { return entities_; }

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    void hoverStarted(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::PressableHoverSession>& session) override {
        hoverEnded(session);
    }
    void pressedUpPressable(const platform::EntityList& entities) override;

private:
    ChessPromotionPicker(const ChessAssetManifest& assets, std::shared_ptr<host::Entity> parent,
                         std::shared_ptr<platform::AnyInputCoordinator> inputCoordinator)
        : assets_(assets), parent_(std::move(parent)), inputCoordinator_(std::move(inputCoordinator)) {}

    const ChessAssetManifest assets_;
    std::shared_ptr<host::Entity> parent_;
    std::shared_ptr<platform::AnyInputCoordinator> inputCoordinator_;
    std::vector<std::shared_ptr<host::Entity>> entities_;
    std::vector<ChessPieceType> choices_;
    std::function<void(ChessPieceType)> choose_;
};

} // namespace chess
