#pragma once

#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/foundation/QFString.hpp"
#include "platform/foundation/UpdateTicker.hpp"

namespace chess {

// The name plates and the turn hint box; the in-game interface makes them.
class ChessTableWidgets : public platform::Tickable {
public:
    virtual void setOccupants(const platform::PlayerSlotOccupant& white,
                              const platform::PlayerSlotOccupant& black) = 0;
    virtual void setHintMessage(const platform::QFString& header, const platform::QFString& message) = 0;
    // A message without the header: a note while something happens on the board, or (alert) a
    // warning or the end of the match.
    virtual void setHintNote(const platform::QFString& message, bool alert) = 0;
    virtual void showHint() = 0;
    virtual void hideHint() = 0;
};

} // namespace chess
