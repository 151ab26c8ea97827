/*
 * Stores the turn's text and an optional note separately, so removing the note brings the turn's
 * hint back. setTurn and setNote change nothing on screen until refresh picks between them.
 */
#include "games/chess/visuals/ChessTableHint.hpp"

#include "games/chess/visuals/ChessTableWidgets.hpp"
#include "localizations/QFStringKeys.hpp"

namespace chess {

void ChessTableHint::setTurn(const std::optional<platform::QFString>& header,
                             const platform::QFString& message) {
    turnHeader_ = header;
    turnMessage_ = message;
}

void ChessTableHint::setNote(std::optional<platform::QFString> note, bool alert) {
    note_ = std::move(note);
    noteIsAlert_ = alert;
}

void ChessTableHint::refresh(bool pieceHeld, ChessTableWidgets* widgets) {
    Shown hint;
    if (note_) {
        hint.message = *note_;
        hint.alert = noteIsAlert_;
    } else {
        hint.header = turnHeader_;
        hint.message = pieceHeld ? loc::QFString::Chess::Hint::PickValidSquare() : turnMessage_;
    }
    if (hint == shown_)
        return;
    shown_ = hint;
    if (!widgets)
        return;
    // The header decides the call: a turn set without one also goes out through setHintNote, with
    // alert false.
    if (hint.header)
        widgets->setHintMessage(*hint.header, hint.message);
    else
        widgets->setHintNote(hint.message, hint.alert);
}

} // namespace chess
