#pragma once

#include "games/reversi/visuals/ReversiBoardPresentation.hpp"

#include "platform/widgets3d/InGameWidgets.hpp"

#include <array>
#include <memory>

namespace reversi {

// The table's widgets from the session's 3D widget kit: the turn hint box (no header) and the
// name plates of the two seats.
class ReversiTableWidgetSet final : public ReversiTableWidgets {
public:
    ReversiTableWidgetSet(const platform::InGameWidgets& widgets, const platform::PlayerSlotOccupant& black,
                          const platform::PlayerSlotOccupant& white);
    ~ReversiTableWidgetSet() override;

    std::shared_ptr<host::Entity> hintBoxEntity() const override { return hint_->entity(); }
    std::shared_ptr<host::Entity> nameTagEntity(int seat) const override;
    void setOccupants(const platform::PlayerSlotOccupant& black,
                      const platform::PlayerSlotOccupant& white) override;
    void setHintMessage(const platform::QFString& message) override;
    void showHint() override;
    void hideHint() override;
    void tick(double deltaTime) override;
    host::FrameDue secondsUntilDue() const override { return hint_->secondsUntilDue(); }

private:
    std::shared_ptr<platform::AnyHintBox> hint_;
    std::array<std::shared_ptr<platform::AnyNameTagIcon>, 2> nameTags_;
};

} // namespace reversi
