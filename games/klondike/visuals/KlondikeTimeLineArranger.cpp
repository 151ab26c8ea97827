#include "games/klondike/visuals/KlondikeTimeLineArranger.hpp"

#include "games/cards/FrenchCardSize.hpp"

#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/animation/TransformRigs.hpp"

namespace klondike {

namespace {

using platform::EasingMode;
using platform::EasingType;
using platform::Easer;

constexpr float cardLength = cards::FrenchCardSize::dimensions.z;
// Half a turn about y: a card turned over sideways.
const glm::quat sidewaysTurn{0.0f, 0.0f, 1.0f, 0.0f}; // (w, x, y, z)

Easer inOut(EasingType type) { return Easer{EasingMode::easeInOut(type)}; }
Easer in(EasingType type) { return Easer{EasingMode::easeIn(type)}; }
Easer out(EasingType type) { return Easer{EasingMode::easeOut(type)}; }

platform::RigPtr translate(double seconds, glm::vec3 to, Easer easing) {
    return std::make_shared<platform::LinearTranslation>(seconds, to, easing);
}
platform::RigPtr translateBy(double seconds, glm::vec3 by, Easer easing) {
    return std::make_shared<platform::LinearRelativeTranslation>(seconds, by, easing);
}
platform::RigPtr turn(double seconds, glm::quat to, Easer easing, bool shortest = true) {
    return std::make_shared<platform::LinearRotation>(seconds, to, easing, shortest);
}
platform::RigPtr arc(double seconds, glm::vec3 from, glm::vec3 through, glm::vec3 to, Easer easing) {
    return std::make_shared<platform::QuadraticTranslation>(seconds, from, through, to, easing);
}
platform::RigPtr showFace(cards::CardEntity* card) {
    return platform::call([card] { card->setBlankAmount(0.0f); });
}

// One step per card, `apart` seconds from each other.
platform::MetaRigList apart(platform::MetaRigList steps, double seconds) {
    return {std::make_shared<platform::MetaInStaggeredSequence>(std::move(steps), seconds)};
}

// A step whose content is built only when it starts.
platform::MetaRigList whenItStarts(std::function<platform::MetaRigList()> build) {
    return {std::make_shared<platform::MetaInParallel>(platform::MetaRigBuilder(std::move(build)))};
}

} // namespace

KlondikeTimeLineArranger::KlondikeTimeLineArranger(const KlondikeAssetManifest& assets)
    : pickup_(assets.pickupSound), place_(assets.placeSound), flip_(assets.flipSound),
      shuffleStart_(assets.shuffleStartSound), shuffleStop_(assets.shuffleStopSound) {}

platform::RigPtr KlondikeTimeLineArranger::sound(const std::shared_ptr<platform::QFAudioGroup>& group,
                                                 const cards::CardEntity& card, platform::Fade fadeOut,
                                                 std::optional<double> maxDuration) const {
    if (!group) {
        return platform::delay(0.0);
    }
    return std::make_shared<platform::PlayAudio>(group, 0.0, platform::Fade::noFade(), std::move(fadeOut),
                                                 card.entity(), maxDuration);
}

platform::MetaRigList KlondikeTimeLineArranger::dropCards(const Cards& moved, const Positions& targets,
                                                          const Orientations& orientations, const Cards& turnedUp,
                                                          double t, glm::vec3 lift) const {
    return whenItStarts([this, moved, targets, orientations, turnedUp, t, lift] {
        platform::MetaRigList steps;
        for (std::size_t i = 0; i < moved.size(); ++i) {
            cards::CardEntity* card = moved[i];
            const bool showsItsFace = std::find(turnedUp.begin(), turnedUp.end(), card) != turnedUp.end();
            const auto fadeOut = platform::Fade::withDuration(0.05 * t, EasingType::linear{});
            platform::RigList together{sound(showsItsFace ? flip_ : place_, *card, fadeOut, 0.11 * t)};
            if (showsItsFace) {
                together.push_back(showFace(card));
            }
            const glm::vec3 up{0.0f, 1.0f, 0.0f};
            const bool keepsItsSide =
                glm::dot(card->entity()->orientation() * up, orientations[i] * up) > 0.0f;
            if (keepsItsSide) {
                together.push_back(translate(0.05 * t, targets[i], inOut(EasingType::linear{})));
                together.push_back(turn(0.04 * t, orientations[i], inOut(EasingType::sine{})));
            } else {
                together.push_back(translate(0.11 * t, targets[i], inOut(EasingType::linear{})));
                together.push_back(platform::inSequence({translateBy(0.05 * t, lift, out(EasingType::sine{})),
                                                         translateBy(0.05 * t, -lift, in(EasingType::sine{}))}));
                together.push_back(platform::inSequence(
                    {turn(0.08 * t, orientations[i], inOut(EasingType::sine{})), platform::delay(0.05 * t)}));
            }
            steps.push_back(card->animate({platform::inParallel(std::move(together))}));
        }
        return steps;
    });
}

platform::MetaRigList KlondikeTimeLineArranger::arcCards(const Cards& moved, const Positions& starts,
                                                         const Positions& ends, const Orientations& orientations,
                                                         double t) const {
    platform::MetaRigList steps;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        const glm::vec3 middle = (starts[i] + ends[i]) * 0.5f;
        steps.push_back(moved[i]->animate({platform::inParallel(
            {sound(pickup_, *moved[i]),
             arc(0.2 * t, starts[i], {middle.x, ends[i].y + 0.03f, middle.z}, ends[i], inOut(EasingType::linear{})),
             platform::inSequence(
                 {platform::delay(0.05 * t), turn(0.1 * t, orientations[i], inOut(EasingType::linear{}))})})}));
    }
    return apart(std::move(steps), 0.02 * t);
}

platform::MetaRigList KlondikeTimeLineArranger::drawCards(const Cards& drawn, const Positions& starts,
                                                          const std::vector<cards::CardTransform>& targets) const {
    constexpr double t = 1.5;
    platform::MetaRigList steps;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        cards::CardEntity* card = drawn[i];
        const glm::vec3 from = starts[i];
        const glm::vec3 rise{0.0f, targets[i].position.y - from.y, 0.0f};
        steps.push_back(card->animate({platform::inParallel({
            sound(flip_, *card),
            translateBy(0.05 * t, rise, inOut(EasingType::sine{})),
            arc(0.15 * t, from, from + glm::vec3(0.0f, cardLength, 0.0f), targets[i].position, inOut(EasingType::sine{})),
            platform::inSequence({platform::delay(0.02 * t), turn(0.08 * t, sidewaysTurn, inOut(EasingType::sine{})),
                                  turn(0.0, targets[i].orientation, inOut(EasingType::sine{}))}),
            platform::inSequence({platform::delay(0.03 * t), translateBy(0.05 * t, -rise, inOut(EasingType::sine{}))}),
            showFace(card),
        })}));
    }
    return apart(std::move(steps), 0.07);
}

platform::MetaRigList KlondikeTimeLineArranger::drawCard(cards::CardEntity& drawn, glm::vec3 start,
                                                         const cards::CardTransform& target) const {
    return drawCards({&drawn}, {start}, {target});
}

platform::MetaRigPtr KlondikeTimeLineArranger::flipCard(cards::CardEntity& card, cards::Face face) const {
    constexpr double t = 0.75;
    const glm::vec3 at = card.entity()->position();
    return card.animate({platform::inParallel({
        sound(flip_, card),
        platform::inSequence({translate(0.2 * t, at + glm::vec3(0.0f, 0.0f, 0.5f * cardLength), inOut(EasingType::sine{})),
                              translate(0.2 * t, at, inOut(EasingType::sine{}))}),
        platform::inSequence({platform::delay(0.1 * t),
                              translate(0.15 * t, at + glm::vec3(0.0f, cardLength, 0.0f), inOut(EasingType::sine{})),
                              translate(0.15 * t, at, inOut(EasingType::sine{}))}),
        platform::inSequence({platform::delay(0.1 * t),
                              turn(0.2 * t, cards::lyingOrientation(face, 0.0f), inOut(EasingType::circle{}))}),
        showFace(&card),
    })});
}

platform::MetaRigPtr KlondikeTimeLineArranger::staggered(platform::MetaRigList steps) {
    return std::make_shared<platform::MetaInStaggeredSequence>(std::move(steps), 0.1);
}

platform::MetaRigList KlondikeTimeLineArranger::turnStockBack(const Cards& turned, const Positions& ends,
                                                              const Positions& starts,
                                                              const Orientations& orientations, double a,
                                                              double b) const {
    return whenItStarts([turned, ends, starts, orientations, a, b] {
        platform::MetaRigList steps;
        for (std::size_t i = 1; i < turned.size(); ++i) {
            const glm::vec3 through = starts[i] + 0.5f * (ends[i] - starts[i]) + glm::vec3(0.0f, 0.1f, 0.0f);
            steps.push_back(turned[i]->animate({platform::inParallel(
                {arc(0.25 * b, starts[i], through, ends[i], inOut(EasingType::linear{})),
                 platform::inSequence({platform::delay(0.05 * b), turn(0.2 * b, sidewaysTurn, inOut(EasingType::sine{})),
                                       turn(0.0, orientations[i], out(EasingType::quadratic{}))})})}));
        }
        return apart(std::move(steps), a * b);
    });
}

platform::MetaRigPtr KlondikeTimeLineArranger::riffle(const cards::CardEntity& first, std::size_t n, double apart,
                                                      double length) const {
    if (!shuffleStart_ || !shuffleStop_) {
        return platform::metaDelay(0.0);
    }
    return platform::metaInParallel(
        {std::make_shared<platform::PlayAudio>(shuffleStart_, 0.0, platform::Fade::noFade(),
                                               platform::Fade::withDuration(0.2, EasingType::linear{}), first.entity(),
                                               length),
         platform::metaInSequence({platform::metaDelay(static_cast<double>(n - 1) * apart),
                                   std::make_shared<platform::PlayAudio>(shuffleStop_, 0.0, platform::Fade::noFade(),
                                                                         platform::Fade::noFade(), first.entity())})});
}

platform::MetaRigList KlondikeTimeLineArranger::collectCards(const Cards& collected, const Positions& starts,
                                                             const Positions& ends,
                                                             const Orientations& orientations) const {
    return whenItStarts([this, collected, starts, ends, orientations] {
        platform::MetaRigList together;
        if (collected.empty()) {
            return together;
        }
        const std::size_t n = collected.size();
        together.push_back(riffle(*collected.front(), n, 0.02, static_cast<double>(n) * 0.02));
        platform::MetaRigList steps;
        for (std::size_t i = 0; i < n; ++i) {
            const glm::vec3 middle = (starts[i] + ends[i]) * 0.5f;
            steps.push_back(collected[i]->animate({platform::inParallel(
                {arc(0.2, starts[i], {middle.x, ends[i].y + 0.04f, middle.z}, ends[i], inOut(EasingType::linear{})),
                 platform::inSequence(
                     {platform::delay(0.05), turn(0.1, orientations[i], inOut(EasingType::linear{}))})})}));
        }
        together.push_back(std::make_shared<platform::MetaInStaggeredSequence>(std::move(steps), 0.02));
        return together;
    });
}

} // namespace klondike
