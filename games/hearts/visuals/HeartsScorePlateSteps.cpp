// The score plate and the seats' labels of the Hearts table: what they show of a ledger copy,
// step by step as the timelines count the points.
#include "games/hearts/visuals/HeartsTablePresentation.hpp"

#include "games/hearts/visuals/HeartsTablePace.hpp"

#include "games/hearts/rules/HeartsWinners.hpp"

#include <algorithm>

namespace hearts {

using namespace table_pace;

// Goes through collectScorePlate, so a ledger in which one seat holds moonPoints already shows the
// moon's swing here; resetScorePlate would show the bare figures.
void HeartsTablePresentation::setScores(const HeartsScorePlateFigures& figures) {
    collectScorePlate(figures);
}

// Finds a shot moon from the figures alone: one seat's pointsTaken equal to moonPoints is enough.
// If seat 2 shot it, the extras become -moonPoints for the other seats and +moonPoints for seat 2.
// Without a moon the extras stay empty, as in resetScorePlate.
void HeartsTablePresentation::collectScorePlate(const HeartsScorePlateFigures& figures) {
    const auto& taken = figures.pointsTaken;
    const bool shot = std::find(taken.begin(), taken.end(), moonPoints) != taken.end();
    std::vector<std::int64_t> extras;
    if (shot) {
        for (const std::int64_t points : taken) {
            extras.push_back(points == moonPoints ? moonPoints : -moonPoints);
        }
    }
    showScorePlate(figures, std::move(extras), {});
}

void HeartsTablePresentation::resetScorePlate(const HeartsScorePlateFigures& figures) {
    showScorePlate(figures, {}, {});
}

// One counting step of a moon. With four seats, seat 1 and amount 5, the extras are -5, 5, -5, -5
// and the seats 0, 2 and 3 are marked negative. At amount 0 no seat is marked, so the tint first
// appears with the first point counted.
void HeartsTablePresentation::updateScorePlate(const HeartsScorePlateFigures& figures, std::int64_t seat,
                                               std::int64_t amount) {
    std::vector<std::int64_t> extras;
    std::vector<bool> negatives;
    for (std::int64_t other = 0; other < numberOfSeats; ++other) {
        extras.push_back(other == seat ? amount : -amount);
        negatives.push_back(other != seat && amount > 0);
    }
    showScorePlate(figures, std::move(extras), std::move(negatives));
}

void HeartsTablePresentation::showScorePlate(const HeartsScorePlateFigures& figures,
                                             std::vector<std::int64_t> extras, std::vector<bool> negatives) {
    // The figures are stored, not just drawn, because refreshLabels reads them back from the
    // members and can therefore run again without a new ledger copy.
    plate_ = figures;
    plateExtras_ = std::move(extras);
    plateNegatives_ = std::move(negatives);
    // Callers may pass no flags at all; padding with false gives each seat one.
    plateNegatives_.resize(static_cast<std::size_t>(numberOfSeats), false);
    refreshLabels();
    // A plate placed for a seat, not a spectator's, keeps that seat's wedge in front.
    if (scoreCard_ && std::find(localSeats_.begin(), localSeats_.end(), true) != localSeats_.end()) {
        scoreCard_->setSlotOffset(viewingSeat_);
    }
}

void HeartsTablePresentation::refreshLabels() {
    if (scoreCard_) {
        std::vector<platform::ScoreCardEntry> entries;
        for (std::size_t seat = 0; seat < static_cast<std::size_t>(numberOfSeats); ++seat) {
            platform::ScoreCardEntry entry;
            entry.occupant =
                seat < occupants_.size() ? occupants_[seat] : platform::PlayerSlotOccupant::none();
            entry.score = shownPoints()[seat];
            // While a moon is counted, the points the others have yet to take show as owed.
            if (seat < plateNegatives_.size() && plateNegatives_[seat]) {
                entry.tint = platform::ScoreCardEntryTint::negative;
            }
            entry.isActive = seat < activeSeats_.size() && activeSeats_[seat];
            entries.push_back(entry);
        }
        scoreCard_->update(platform::ScoreCardData::fromList(entries));
    }
    for (std::size_t seat = 0; seat < seatLabels_.size(); ++seat) {
        const std::string name = seat < occupants_.size() ? occupants_[seat].displayName().description() : "";
        const std::int64_t total = seatFigure(plate_.totals, seat);
        // The label shows the total and the round apart, so the round's part is what shownPoints
        // adds on top of the total.
        const std::int64_t round = shownPoints()[seat] - total;
        const bool won =
            std::find(winners_.begin(), winners_.end(), static_cast<std::int64_t>(seat)) != winners_.end();
        seatLabels_[seat]->setText(won ? "\u2605 " + name + " \u2605" : name, pointsText(total, round));
    }
}

void HeartsTablePresentation::showResult(const ScoreLedgerRoundup& roundup) {
    // The winners must be set before resetScorePlate, which redraws the labels and puts the stars
    // on the winners' names.
    winners_ = winningSeats(roundup.totals);
    HeartsScorePlateFigures final;
    final.totals = roundup.totals;
    resetScorePlate(final);
}

} // namespace hearts
