/*
 * Records what the match tells its table and pages in public members, where a driver or test can
 * read it. Events move from the controller's queue into a list at once, and a promotion choice
 * among them also runs the callback of the question that waits for it. The pages keep the
 * promotion callback until somebody calls it, which is how a choice enters the match.
 */
#pragma once

#include "games/chess/session/ChessPages.hpp"
#include "games/chess/session/ChessPromotionQuestion.hpp"
#include "games/chess/session/ChessTable.hpp"

#include "platform/headless/SilentPages.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace chess {

// A table that shows nothing: it takes the events at once and keeps what it was told, for
// headless matches and tests. `drop` and `returnPiece` act as the local player would.
class SilentChessTable final : public ChessTable {
public:
    void setPieceListener(std::weak_ptr<ChessPieceListener> listener) override {
        listener_ = std::move(listener);
    }
    void setLocalColors(bool white, bool black) override { localWhite = white, localBlack = black; }
    // Only counts the call; the events of the last match stay in the list.
    void resetBoard() override { ++resets; }
    // Keeps every event; answers the promotion question as the choice comes.
    void populateEvents(ChessGameEventQueue& queue) override {
        // Events that a promotion callback adds to this queue are taken by the same loop. A choice
        // without a waiting question is recorded and then ends it: from choice, begin, move, only
        // the choice is taken and the other two stay queued.
        while (auto event = queue.dequeue()) {
            events.push_back(*event);
            if (auto request = eventAs<PromotedTypeForPawn>(*event))
                promotion.ask(request);
            else if (auto choice = eventAs<PromotedTypeForPawnSelect>(*event);
                     choice && !promotion.answer(*choice))
                return;
        }
    }
    // Nothing takes time to show, so an end of match that waits for the table is not held back.
    bool isIdle() const override { return true; }
    void setOccupants(const platform::PlayerSlotOccupant&, const platform::PlayerSlotOccupant&) override {}
    void setHintMessage(const std::optional<platform::QFString>& header,
                        const platform::QFString& message) override {
        hintHeader = header, hintMessage = message;
    }
    void showHint() override { hintShown = true; }
    void hideHint() override { hintShown = false; }
    void showCheck(const std::vector<chesswright::BoardLocation>& squares) override {
        checkingSquares = squares;
    }
    void followRemoteDrags(std::optional<ChessPieceColor> color) override { followedColor = color; }
    void tick(double) override {}
    // With no animation to advance, the table never asks for a frame.
    host::FrameDue secondsUntilDue() const override { return host::notDue; }
    void tearDown() override { tornDown = true; }

    // Null before a listener is set and after it has been destroyed, since the table does not keep
    // it alive.
    std::shared_ptr<ChessPieceListener> listener() const { return listener_.lock(); }

    // The kinds of the events taken, oldest first.
    std::vector<ChessGameEventEnum> types() const {
        std::vector<ChessGameEventEnum> kinds;
        for (const auto& event : events)
            kinds.push_back(event->type());
        return kinds;
    }
    // The last event of this class taken, or null.
    template <class Event> std::shared_ptr<Event> last() const {
        // Searches from the newest event back, so after two moves it returns the second.
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (auto event = eventAs<Event>(*it))
                return event;
        }
        return nullptr;
    }

    // The headless match counts plies in this list and compares its length between devices, so
    // removing entries would upset both.
    std::vector<std::shared_ptr<ChessGameEventProtocol>> events;
    ChessPromotionQuestion promotion;
    bool localWhite = false, localBlack = false;
    int resets = 0;
    std::optional<platform::QFString> hintHeader;
    platform::QFString hintMessage;
    bool hintShown = false;
    std::vector<chesswright::BoardLocation> checkingSquares;
    bool tornDown = false;
    std::optional<ChessPieceColor> followedColor;

private:
    std::weak_ptr<ChessPieceListener> listener_;
};

// Pages that show nothing and keep what was asked of them.
class SilentChessPages final : public platform::SilentPages<ChessPages> {
public:
    void showPromotion(ChessPieceColor color, const std::vector<ChessPieceType>& choices,
                       std::function<void(ChessPieceType)> choose) override {
        // A new question replaces the callback of the one before, and the counter lets a test tell
        // repeated questions apart. The callback is kept after use, so the caller must see to it
        // that it runs once.
        page = Page::promotion, promotionColor = color, promotionChoices = choices,
        promotionChoice = std::move(choose);
        ++promotionsShown;
    }
    void showWin(const std::vector<platform::PlayerSlotOccupant>&, const ChessGameSummary& summary) override {
        page = Page::win, winSummary = summary;
        ++winsShown;
    }

    ChessPieceColor promotionColor = ChessPieceColor::white;
    std::vector<ChessPieceType> promotionChoices;
    std::function<void(ChessPieceType)> promotionChoice;
    int promotionsShown = 0;
    // Empty until a win page is asked for; a later one overwrites it.
    std::optional<ChessGameSummary> winSummary;
    int winsShown = 0;
};

} // namespace chess
