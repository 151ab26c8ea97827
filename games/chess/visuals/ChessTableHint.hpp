#pragma once

#include "platform/foundation/QFString.hpp"

#include <optional>

namespace chess {

class ChessTableWidgets;

// What the turn hint box says. The match gives the turn's header and message; a note of the
// board (a castling, an en-passant capture, the end of the match) stands over them while it is
// shown, without the header; while a piece is held the message asks for a square. The widgets
// hear only of a change.
class ChessTableHint {
public:
    struct Shown {
        std::optional<platform::QFString> header; // none while a note stands
        platform::QFString message;
        bool alert = false;
        bool operator==(const Shown&) const = default;
    };

    void setTurn(const std::optional<platform::QFString>& header, const platform::QFString& message);
    // A note over the turn's hint (alert: a warning or the end of the match); none takes it away.
    void setNote(std::optional<platform::QFString> note, bool alert = false);
    // Works out the hint and hands it to the widgets (when there are any) if it changed.
    void refresh(bool pieceHeld, ChessTableWidgets* widgets);

    const Shown& shown() const { return shown_; }

private:
    std::optional<platform::QFString> turnHeader_;
    platform::QFString turnMessage_;
    std::optional<platform::QFString> note_;
    bool noteIsAlert_ = false;
    Shown shown_;
};

} // namespace chess
