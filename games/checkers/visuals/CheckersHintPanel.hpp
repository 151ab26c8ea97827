#pragma once

#include "games/checkers/visuals/CheckersBoardPresentation.hpp"

#include "host/scene/ModelEntity.hpp"

#include <array>
#include <memory>
#include <optional>

namespace checkers {

// The two seats' hint boxes drawn by the table itself until the shared 3D hint boxes exist: a
// dark rounded panel lying on the table at each seat's edge of the board, the header over the
// message, readable from that seat. A panel without both texts is hidden.
class CheckersHintPanel final : public CheckersHintBoxes {
public:
    explicit CheckersHintPanel(const std::shared_ptr<host::Entity>& gameRoot);

    void setHint(int seat, const CheckersHint& hint) override;
    void tick(double) override {}
    host::FrameDue secondsUntilDue() const override { return host::notDue; }

    const std::shared_ptr<host::ModelEntity>& panel(int seat) const { return panels_.at(static_cast<std::size_t>(seat)); }
    const std::optional<CheckersHint>& shown(int seat) const { return shown_.at(static_cast<std::size_t>(seat)); }

private:
    std::array<std::shared_ptr<host::ModelEntity>, 2> panels_;
    std::array<std::optional<CheckersHint>, 2> shown_;
};

} // namespace checkers

namespace checkers {

// The in-game pages until the 2D ones exist: the end of the match shows on the hint panel of
// this device's seat (white's when it holds none or both).
class CheckersTablePages final : public CheckersPages {
public:
    CheckersTablePages(std::shared_ptr<CheckersHintPanel> panel, bool whiteIsLocal, bool blackIsLocal)
        : panel_(std::move(panel)), whiteIsLocal_(whiteIsLocal), blackIsLocal_(blackIsLocal) {}

    void showWin(const CheckersMatchEnd& end) override;
    void showStatistics() override {}
    void close() override;

private:
    std::shared_ptr<CheckersHintPanel> panel_;
    bool whiteIsLocal_;
    bool blackIsLocal_;
};

} // namespace checkers
