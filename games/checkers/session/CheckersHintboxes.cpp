/*
 * Holds the texts of each seat's box and passes them to the table, which owns the widgets.
 * Changing a text has no effect on the table until `refresh` is called.
 */
#include "games/checkers/session/CheckersHintboxes.hpp"

#include "platform/foundation/FatalError.hpp"

namespace checkers {

CheckersHintbox::CheckersHintbox(int seat, std::shared_ptr<CheckersTable> table)
    : seat_(seat), table_(std::move(table)) {
    if (seat_ < 0 || seat_ > 1)
        platform::fatalError("hint box for a seat that does not exist: " + std::to_string(seat_));
}

void CheckersHintbox::refresh() {
    if (overrideMessage)
        table_->setHint(seat_, {std::nullopt, std::nullopt, overrideMessage});
    else if (message && header)
        table_->setHint(seat_, {header, message, std::nullopt});
    else
        table_->setHint(seat_, {});
}

void CheckersHintboxes::clearMessages() const {
    for (const auto& box : hintboxes) {
        box->message.reset();
        box->header.reset();
        box->refresh();
    }
}

// One call through the first box is enough, as the table updates its widgets together; a call for
// each box would count the same frame's time twice.
void CheckersHintboxes::update(double deltaTime) const {
    // The table's widgets grow and shrink in seat order.
    if (!hintboxes.empty())
        hintboxes.front()->table_->updateHintBoxes(deltaTime);
}

// With the default empty list even seat 0 is fatal here, whereas `update` and `clearMessages` do
// nothing.
CheckersHintbox& CheckersHintboxes::operator[](int seat) const {
    if (seat < 0 || static_cast<std::size_t>(seat) >= hintboxes.size())
        platform::fatalError("no hint box for seat " + std::to_string(seat));
    return *hintboxes[static_cast<std::size_t>(seat)];
}

} // namespace checkers
