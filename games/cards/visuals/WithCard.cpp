/*
 * Hands a card's rigs to the card's own animator and lets an orchestration wait for them through a
 * latch. makeRunner queues the rigs with a latch opener behind them; the runner it returns shares
 * that latch and moves nothing itself, only watching for it to open.
 */
#include "games/cards/visuals/WithCard.hpp"

#include "platform/foundation/TextHelpers.hpp"

namespace cards {

namespace {

// Reports finished once the card's animator has reached the latch queued after the step's rigs.
class WithCardRunner final : public platform::MetaAnimationRunner {
public:
    WithCardRunner(std::shared_ptr<platform::AnimationLatch> completionLatch, std::string cardText,
                   std::shared_ptr<platform::Animator> cardAnimator)
        : completionLatch_(std::move(completionLatch)), cardText_(std::move(cardText)),
          cardAnimator_(std::move(cardAnimator)) {}

    platform::MetaAnimationResult run(double) override {
        // The time passed in is ignored and the latch's own is reported: if it opened at 2.5 and
        // is first asked at 3.0, the step still finished at 2.5, so whatever follows can count
        // from there.
        const auto openedAt = completionLatch_->openTime();
        return openedAt ? platform::MetaAnimationResult::finishedAt(*openedAt)
                        : platform::MetaAnimationResult::running();
    }
    std::string description() const override {
        return "WithCardRunner(" + cardText_ + ", latch: " + completionLatch_->description() + ") {\n" +
               platform::indented(3, cardAnimator_->description()) + "\n}";
    }

private:
    std::shared_ptr<platform::AnimationLatch> completionLatch_;
    std::string cardText_;
    std::shared_ptr<platform::Animator> cardAnimator_;
};

} // namespace

WithCard::WithCard(std::string cardText, std::shared_ptr<platform::Animator> cardAnimator,
                   glm::vec3 fromPosition, glm::quat fromOrientation, platform::RigList rigs)
    : cardText_(std::move(cardText)), cardAnimator_(std::move(cardAnimator)), fromPosition_(fromPosition),
      fromOrientation_(fromOrientation), rigs_(std::move(rigs)) {}

std::shared_ptr<platform::MetaAnimationRunner> WithCard::makeRunner(double) {
    // Each runner has its own latch, so the same step can be run again.
    auto latch = std::make_shared<platform::AnimationLatch>();
    // A copy, so that the opener added next does not pile up in rigs_ from run to run. The rig
    // objects themselves are shared by the runs.
    platform::RigList sequence = rigs_;
    // Must come last, as the latch stands for the end of the whole sequence. With no rigs the
    // opener is queued alone, and the step still finishes.
    sequence.push_back(std::make_shared<platform::OpenLatch>(latch));
    cardAnimator_->addSequence(std::move(sequence));
    return std::make_shared<WithCardRunner>(std::move(latch), cardText_, cardAnimator_);
}

std::string WithCard::description() const {
    std::string rigsText;
    for (std::size_t i = 0; i < rigs_.size(); ++i) {
        rigsText += (i > 0 ? "\n" : "") + rigs_[i]->description();
    }
    return "WithCard(" + cardText_ + ") {\n" + platform::indented(3, rigsText) + "\n}";
}

} // namespace cards
