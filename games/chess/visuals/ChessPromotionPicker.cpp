/*
 * Builds a row of clickable piece models under the board's root and turns one press into one call
 * of the caller's callback. showPromotion fills entities_ and choices_ in step, so an index into
 * one is valid in the other, and registers each entity with the input coordinator. A press comes
 * back through pressedUpPressable, which posts choose to the main loop; choose finds the entity's
 * index, closes the row and then calls out.
 */
#include "games/chess/visuals/ChessPromotionPicker.hpp"

#include "games/chess/visuals/ChessBoardGeometry.hpp"

#include "host/async/MainLoop.hpp"
#include "host/scene/CollisionComponent.hpp"
#include "platform/input/PressableInputSessions.hpp"

namespace chess {

namespace {

constexpr float rowHeight = 0.06f;
constexpr float spacing = 0.075f;
constexpr float hoverLift = 0.012f;

} // namespace

std::shared_ptr<ChessPromotionPicker>
ChessPromotionPicker::make(const ChessAssetManifest& assets, std::shared_ptr<host::Entity> parent,
                           std::shared_ptr<platform::AnyInputCoordinator> inputCoordinator) {
    return std::shared_ptr<ChessPromotionPicker>(
        new ChessPromotionPicker(assets, std::move(parent), std::move(inputCoordinator)));
}

void ChessPromotionPicker::showPromotion(ChessPieceColor color, const std::vector<ChessPieceType>& choices,
                                         std::function<void(ChessPieceType)> choose) {
    // A row still standing is taken down first, without calling its callback.
    close();
    choices_ = choices;
    choose_ = std::move(choose);
    const auto box = host::ShapeResource::generateBox({0.05f, 0.08f, 0.05f})->offsetBy({0.0f, 0.04f, 0.0f});
    // Centres the row on x = 0: four choices start at -0.075 * 3 / 2 = -0.1125 and go on to
    // -0.0375, 0.0375 and 0.1125.
    const float first = -spacing * static_cast<float>(choices.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        auto model = assets_.piece(color, choices[i]).entity;
        // The manifest's own model is cloned, not moved into the row. A choice without a model
        // still gets an entity with a collision box, so the indices stay in step.
        auto entity = model ? model->clone(true) : host::Entity::make();
        entity->setName("Chess Promotion Choice " + std::to_string(i));
        entity->setScale(glm::vec3(1.4f));
        entity->setPosition({first + spacing * static_cast<float>(i), geometry::boardTop + rowHeight, 0.0f});
        entity->set(host::CollisionComponent{{box}, {}, false});
        parent_->addChild(entity);
        if (inputCoordinator_)
            inputCoordinator_->listen(entity, platform::InputHandlerType::pressable(shared_from_this()));
        entities_.push_back(entity);
    }
}

// Does nothing harmful on an empty row, so it may be called repeatedly. Listening stops before an
// entity leaves its parent.
void ChessPromotionPicker::close() {
    for (const auto& entity : entities_) {
        if (inputCoordinator_)
            inputCoordinator_->stopListening(entity);
        entity->removeFromParent();
    }
    entities_.clear();
    choices_.clear();
    choose_ = nullptr;
}

// Matches by address, so an entity that is not in the present row is ignored.
void ChessPromotionPicker::choose(const host::Entity& entity) {
    for (std::size_t i = 0; i < entities_.size(); ++i) {
        if (entities_[i].get() != &entity || !choose_)
            continue;
        // The page leaves before the choice goes out, so a second click finds nothing.
        auto choose = std::move(choose_);
        // Read before close, which empties choices_. The callback was moved to a local for the
        // same reason, and it runs last so that it may open a new row.
        const ChessPieceType type = choices_[i];
        close();
        choose(type);
        return;
    }
}

platform::InputHoverResult ChessPromotionPicker::hoverResult(const platform::EntityPtr& entity) {
    return entity ? platform::InputHoverResult::hover({entity}) : platform::InputHoverResult::pass();
}

platform::InputPressUpResult ChessPromotionPicker::pressUpResult(const platform::EntityPtr& entity) {
    return entity ? platform::InputPressUpResult::press({entity}) : platform::InputPressUpResult::pass();
}

// Heights are set outright rather than added to, so repeated hover events cannot make a piece
// climb; x and z keep its place in the row.
void ChessPromotionPicker::hoverStarted(const std::shared_ptr<platform::PressableHoverSession>& session) {
    for (const auto& entity : session->entities()) {
        auto p = entity->position();
        entity->setPosition({p.x, geometry::boardTop + rowHeight + hoverLift, p.z});
    }
}

void ChessPromotionPicker::hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) {
    for (const auto& entity : session->entities()) {
        auto p = entity->position();
        entity->setPosition({p.x, geometry::boardTop + rowHeight, p.z});
    }
}

void ChessPromotionPicker::pressedUpPressable(const platform::EntityList& entities) {
    if (entities.empty() || !entities.front())
        return;
    // Chosen after the coordinator has finished with this press: choosing stops listening.
    std::weak_ptr<ChessPromotionPicker> weak = weak_from_this();
    // The task holds the entity strongly, so the reference passed to choose stays valid, but the
    // picker only weakly: if it is gone by then, the press is dropped.
    host::MainLoop::current().post([weak, entity = entities.front()] {
        if (auto self = weak.lock())
            self->choose(*entity);
    });
}

} // namespace chess
