#pragma once

#include "platform/input/InputListeners.hpp"
#include "platform/input/PieceInputSessions.hpp"

#include "host/scene/Entity.hpp"

#include <memory>
#include <utility>

namespace platform {

// A piece listener that hands every touch to a table the game draws, held weakly: the table is
// asked, and told of touches, only while it exists. What the table `hovers` is hovered and
// pressed, what it `picksUp` is dragged; every other touch passes through. The table answers
//     bool hovers(const host::Entity&) const;      void setHovered(const host::Entity&, bool);
//     void pressed(const host::Entity&);            bool picksUp(const host::Entity&) const;
//     void pickedUp(const host::Entity&);           void dropped(const host::Entity&);
//     void pickupCancelled(const host::Entity&);
// and, where a held piece follows the pointer, void heldMoved(const host::Entity&).
template <typename Table> class RelayingPieceInput : public PieceInputListener {
public:
    void setTable(std::weak_ptr<Table> table) { table_ = std::move(table); }

    InputHoverResult hoverResult(const EntityPtr& entity) override {
        auto table = table_.lock();
        return entity && table && table->hovers(*entity) ? InputHoverResult::hover({entity})
                                                         : InputHoverResult::pass();
    }
    void hoverStarted(const std::shared_ptr<PieceHoverSession>& session) override { hover(session, true); }
    void hoverEnded(const std::shared_ptr<PieceHoverSession>& session) override { hover(session, false); }
    void hoverCancelled(const std::shared_ptr<PieceHoverSession>& session) override { hover(session, false); }

    InputPressUpResult pressUpResult(const EntityPtr& entity) override {
        auto table = table_.lock();
        return entity && table && table->hovers(*entity) ? InputPressUpResult::press({entity})
                                                         : InputPressUpResult::pass();
    }
    void pressed(const EntityList& entities) override {
        auto table = table_.lock();
        if (!table)
            return;
        for (const auto& entity : entities) {
            if (entity)
                table->pressed(*entity);
        }
    }

    InputPickupResult pickupResult(const EntityPtr& entity) override {
        auto table = table_.lock();
        return entity && table && table->picksUp(*entity) ? InputPickupResult::pickup({entity})
                                                          : InputPickupResult::pass();
    }
    void pickupStarted(const std::shared_ptr<PiecePickupSession>& session) override {
        forEach(session, [](Table& table, const host::Entity& entity) { table.pickedUp(entity); });
    }
    void pickupMoved(const std::shared_ptr<PiecePickupSession>& session, const host::Vec3&) override {
        if constexpr (requires(Table & table, const host::Entity& entity) { table.heldMoved(entity); })
            forEach(session, [](Table& table, const host::Entity& entity) { table.heldMoved(entity); });
    }
    void pickupDropped(const std::shared_ptr<PiecePickupSession>& session) override {
        forEach(session, [](Table& table, const host::Entity& entity) { table.dropped(entity); });
    }
    void pickupCancelled(const std::shared_ptr<PiecePickupSession>& session) override {
        forEach(session, [](Table& table, const host::Entity& entity) { table.pickupCancelled(entity); });
    }

private:
    void hover(const std::shared_ptr<PieceHoverSession>& session, bool hovered) {
        forEach(session,
                [hovered](Table& table, const host::Entity& entity) { table.setHovered(entity, hovered); });
    }
    // Every entity of the session, while the table is there.
    template <typename Session, typename Action>
    void forEach(const std::shared_ptr<Session>& session, Action action) {
        auto table = table_.lock();
        if (!table || !session)
            return;
        for (const auto& entity : session->entities()) {
            if (entity)
                action(*table, *entity);
        }
    }

    std::weak_ptr<Table> table_;
};

} // namespace platform
