#pragma once

#include "games/checkers/session/CheckersTable.hpp"

#include "platform/contract/QFString.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace checkers {

// One seat's hint box: the texts it was told, and what its widget shows of them on `refresh`.
// The widget and its entity stand on the table, which places the box at its seat's edge.
class CheckersHintbox {
public:
    CheckersHintbox(int seat, std::shared_ptr<CheckersTable> table);

    int seat() const { return seat_; }
    // Set the texts, then refresh: an override shows alone without header; a message and a header
    // show together; anything else hides the box (the widget shrinks away).
    void refresh();

    // When set, shown alone, without header.
    std::optional<platform::QFString> overrideMessage;
    std::optional<platform::QFString> message;
    std::optional<platform::QFString> header;

private:
    friend class CheckersHintboxes;
    int seat_;
    std::shared_ptr<CheckersTable> table_;
};

// The two seats' hint boxes, seat 0 (white) then seat 1 (black).
class CheckersHintboxes {
public:
    explicit CheckersHintboxes(std::vector<std::shared_ptr<CheckersHintbox>> boxes = {})
        : hintboxes(std::move(boxes)) {}

    // Both boxes lose their message and header (an override stays) and refresh.
    void clearMessages() const;
    // Every frame: the widgets finish growing and shrinking.
    void update(double deltaTime) const;
    // The box of a seat; a seat outside the list breaks an invariant of the match.
    CheckersHintbox& operator[](int seat) const;

    std::vector<std::shared_ptr<CheckersHintbox>> hintboxes;
};

} // namespace checkers
