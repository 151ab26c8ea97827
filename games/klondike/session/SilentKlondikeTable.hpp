#pragma once

#include "games/klondike/session/KlondikePages.hpp"
#include "games/klondike/session/KlondikeTable.hpp"

#include "platform/animation/MetaRigs.hpp"
#include "platform/headless/SilentPages.hpp"

#include <optional>

namespace klondike {

// A table that shows nothing and keeps only what a headless match or a test asks about: the
// cards as last shown, the selection, the score and whether it takes input. Its listener is the
// controller.
class SilentKlondikeTable final : public KlondikeTable {
public:
    void setCardListener(std::weak_ptr<KlondikeCardListener> l) override { listener = std::move(l); }
    void showCards(const std::vector<KlondikeCodableCard>& c) override {
        cards = c;
        ++shows;
    }
    void animateStep(const KlondikeTableStep& step, platform::MetaAnimator& animator) override {
        cards = step.cards;
        kinds.push_back(step.kind);
        if (stepSeconds > 0.0) {
            animator.enqueue(platform::MetaRigList{platform::metaDelay(stepSeconds)});
        }
    }
    void setInteractive(bool on) override { interactive = on; }
    void showSelection(const std::vector<cards::RankAndSuit>& grab,
                       const std::vector<KlondikePile>& t) override {
        selection = grab;
        targets = t;
    }
    void showRefusal(const std::vector<cards::RankAndSuit>&, platform::MetaAnimator&) override { ++refusals; }
    void showPickedUp(const std::vector<cards::RankAndSuit>& grab, bool up,
                      platform::MetaAnimator&) override {
        pickedUp = up ? grab : std::vector<cards::RankAndSuit>{};
    }
    void followRemoteDrags(const std::vector<cards::RankAndSuit>& c) override { followed = c; }
    void setScore(const KlondikeScoreValues& s) override { score = s; }
    bool showsPlayTime() const override { return keepsPlayTime; }
    void tick(double) override {}
    host::FrameDue secondsUntilDue() const override { return host::notDue; }
    void tearDown() override { ++tearDowns; }

    // The controller, when it still lives.
    std::shared_ptr<KlondikeCardListener> player() const { return listener.lock(); }

    std::weak_ptr<KlondikeCardListener> listener;
    std::vector<cards::RankAndSuit> followed;
    std::vector<KlondikeCodableCard> cards;
    std::vector<KlondikeTableStep::Kind> kinds;
    std::vector<cards::RankAndSuit> selection, pickedUp;
    std::vector<KlondikePile> targets;
    KlondikeScoreValues score;
    bool interactive = false;
    // Whether its score follows the play time second by second, as a table drawing a clock.
    bool keepsPlayTime = true;
    // How long each step takes to show; none by default.
    double stepSeconds = 0.0;
    int shows = 0, refusals = 0, tearDowns = 0;
};

// Pages that show nothing and remember the last one asked for.
class SilentKlondikePages final : public platform::SilentPages<KlondikePages> {
public:
    void showWin(const KlondikeStatistics& s, std::optional<std::int64_t> p) override {
        page = Page::win;
        statistics = s;
        points = p;
        ++wins;
    }

    KlondikeStatistics statistics;
    std::optional<std::int64_t> points;
    int wins = 0;
};

} // namespace klondike
