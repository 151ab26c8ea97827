#pragma once

#include "games/hearts/session/HeartsPages.hpp"
#include "games/hearts/session/HeartsTableView.hpp"

#include "platform/headless/SilentPages.hpp"

#include <optional>

namespace hearts {

// A table that shows nothing and keeps only what a headless match or a test asks about: the
// cards as last shown, the playable cards, the scores, the seats with the turn and the hint.
// Its listener is the controller.
class SilentHeartsTable final : public HeartsTableView {
public:
    void setCardListener(std::weak_ptr<HeartsCardListener> l) override { listener = std::move(l); }
    void showCards(const std::vector<HeartsCodableCard>& c) override {
        cards = c;
        ++shows;
    }
    void animateStep(const HeartsTableStep& step, platform::MetaAnimator&) override {
        cards = step.cards;
        ++steps;
    }
    void setPlayableCards(const std::vector<cards::RankAndSuit>& c) override { playable = c; }
    void showPickedUp(const std::vector<cards::RankAndSuit>& c, bool up) override {
        pickedUp = up ? c : std::vector<cards::RankAndSuit>{};
    }
    void followRemoteDrags(const std::vector<cards::RankAndSuit>& c) override { followed = c; }
    void returnCards(const std::vector<cards::RankAndSuit>& c) override { returned = c; }
    void setScores(const HeartsScorePlateFigures& figures) override {
        totals = figures.totals;
        roundPoints = figures.pointsTaken;
    }
    void setOccupants(const std::vector<platform::PlayerSlotOccupant>&) override {}
    void setActiveSeats(const std::vector<bool>& seats) override { activeSeats = seats; }
    void setHints(const std::vector<platform::QFString>& bySeat) override {
        hints = bySeat;
        hint = platform::QFString::empty();
        for (const auto& text : bySeat) {
            if (!text.key.empty()) {
                hint = text;
                break;
            }
        }
    }
    void tick(double, double) override {}
    host::FrameDue secondsUntilDue() const override { return host::notDue; }
    void setListening(bool l) override { listening = l; }
    void tearDown() override {
        listening = false;
        ++tearDowns;
    }

    // Presses a card as the mouse would: only where the controller accepts it.
    bool press(const cards::RankAndSuit& card) {
        auto l = listener.lock();
        if (!l || !l->acceptsCard(card)) {
            return false;
        }
        l->cardPressed(card);
        return true;
    }

    // Drags a card as the mouse would and lets it go over the pile (or none): only a card the
    // controller accepts is lifted.
    bool drag(const cards::RankAndSuit& card, std::optional<HeartsPile> pile) {
        auto l = listener.lock();
        if (!l || !l->acceptsCard(card)) {
            return false;
        }
        l->cardLifted(card);
        l->cardReleased(card, pile);
        return true;
    }

    std::weak_ptr<HeartsCardListener> listener;
    // Whether the table's cards and places are at the input coordinator.
    bool listening = false;
    std::vector<HeartsCodableCard> cards;
    std::vector<cards::RankAndSuit> playable;
    std::vector<cards::RankAndSuit> pickedUp;
    std::vector<cards::RankAndSuit> followed;
    std::vector<cards::RankAndSuit> returned;
    std::vector<std::int64_t> totals, roundPoints;
    std::vector<bool> activeSeats;
    // Each seat's hint, and the first seat's that says anything.
    std::vector<platform::QFString> hints;
    platform::QFString hint = platform::QFString::empty();
    int shows = 0, steps = 0, tearDowns = 0;
};

// Pages that show nothing and remember the last one asked for.
class SilentHeartsPages final : public platform::SilentPages<HeartsPages> {
public:
    void showWin(const std::vector<platform::PlayerSlotOccupant>&, const ScoreLedgerRoundup& r) override {
        page = Page::win;
        roundup = r;
        ++wins;
    }

    std::optional<ScoreLedgerRoundup> roundup;
    int wins = 0;
};

} // namespace hearts
