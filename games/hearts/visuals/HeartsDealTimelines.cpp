/*
 * Times a whole deal and builds each card's moves to fit it. DealSchedule turns the number of
 * cards and the choice of gathering into start times measured from the beginning of the deal.
 * dealtCardRigs() then strings one card's moves together and fills the gaps with delays worked out
 * from those times, so cards played by separate animators keep in step if they start together. The
 * durations are shared by the schedule and the rigs, and both have to use the same ones.
 */
#include "games/hearts/visuals/HeartsDealTimelines.hpp"

#include "games/cards/FrenchCardSize.hpp"

#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/TransformRigs.hpp"

#include <algorithm>

namespace hearts::timelines {

namespace {

using platform::Easer;
using platform::EasingMode;
using platform::EasingType;

// The gathering runs at three times the pace unit of a round's end, the deal at 1.8 times.
constexpr double roundEndPace = 3.0;
constexpr double dealPace = 1.8;

constexpr double gatherSeconds = 0.1 * roundEndPace;
constexpr double gatheredRestSeconds = 1.0;
constexpr double shuffleSeconds = 0.4;
constexpr double shuffledRestSeconds = 0.5;
constexpr double dealStagger = 0.015 * dealPace;
constexpr double flightSeconds = 0.2 * dealPace;
// Rising and settling together fill the flight exactly, 0.27 + 0.09 = 0.36 s, so the card comes
// down as it arrives.
constexpr double riseSeconds = 0.15 * dealPace;
constexpr double settleSeconds = 0.05 * dealPace;
// The deal's sound dies away this long after the last card has landed; then the hands fan.
constexpr double dealFadeSeconds = 0.1;
constexpr double fanStagger = 0.01;
constexpr double fanSeconds = 0.1;

Easer linear() {
    return Easer{EasingMode::easeInOut(EasingType::linear{})};
}

platform::RigPtr glide(double seconds, const cards::CardTransform& to) {
    return platform::inParallel({
        std::make_shared<platform::LinearTranslation>(seconds, to.position, linear()),
        std::make_shared<platform::LinearRotation>(seconds, to.orientation, linear()),
    });
}

// The shuffle: from the gathered place to the shuffled one along an arc that swings out
// sideways by two card widths.
platform::RigPtr shuffle(const DealtCardWay& way) {
    // The side gives the swing its direction: 1 puts the middle point two card widths towards +x,
    // -1 towards -x.
    const glm::vec3 swing{way.side * 2.0f * cards::FrenchCardSize::dimensions.x, 0.0f, 0.0f};
    const glm::vec3 from = way.gathered.position;
    const glm::vec3 to = way.shuffled.position;
    return platform::inParallel({
        std::make_shared<platform::QuadraticTranslation>(shuffleSeconds, from, (from + to) * 0.5f + swing, to,
                                                         linear()),
        std::make_shared<platform::LinearRotation>(shuffleSeconds, way.shuffled.orientation, linear()),
    });
}

// Into the sorted hand: a short arc bulging towards the hand's top edge.
platform::RigPtr fan(const DealtCardWay& way) {
    const glm::vec3 from = way.landed.position;
    // The offset is turned by the card's resting orientation, so it points the right way for each
    // seat. It is added to the start of the path, not to its middle as in shuffle().
    const glm::vec3 bulge =
        way.rest.orientation * glm::vec3{0.0f, 0.0f, -0.2f * cards::FrenchCardSize::dimensions.z};
    return platform::inParallel({
        std::make_shared<platform::QuadraticTranslation>(fanSeconds, from, from + bulge, way.rest.position,
                                                         linear()),
        std::make_shared<platform::LinearRotation>(fanSeconds, way.rest.orientation, linear()),
    });
}

} // namespace

double DealSchedule::shuffleStart() const {
    return gathers ? gatherSeconds + gatheredRestSeconds : 0.0;
}

double DealSchedule::dealtStart(std::size_t n) const {
    // With gathering, the first card leaves at 1.3 + 0.4 + 0.5 = 2.2 s and each later one 0.027 s
    // after the one before, so n = 51 leaves at 3.577 s.
    return shuffleStart() + shuffleSeconds + shuffledRestSeconds + dealStagger * static_cast<double>(n);
}

double DealSchedule::fanStart() const {
    // An empty deal counts as one card, since 0 - 1 would wrap round to a huge std::size_t. For 52
    // gathered cards this is 3.577 + 0.36 + 0.1 = 4.037 s.
    return dealtStart(std::max<std::size_t>(cards, 1) - 1) + flightSeconds + dealFadeSeconds;
}

double DealSchedule::fannedStart(std::size_t place) const {
    return fanStart() + fanStagger * static_cast<double>(place);
}

double DealSchedule::end() const {
    // The cards are shared among four hands, so the last place to fan is cards / 4 - 1. For 52
    // gathered cards that is place 12, and the end is 4.037 + 0.12 + 0.1 = 4.257 s.
    return fannedStart(std::max<std::size_t>(cards / 4, 1) - 1) + fanSeconds;
}

platform::RigList dealFlightRigs(glm::vec3 from, const cards::CardTransform& landed) {
    const glm::vec3 rise{0.0f, cards::FrenchCardSize::dimensions.z, 0.0f};
    const glm::vec3 arc{0.0f, 0.1f, 0.0f};
    const glm::vec3 way = landed.position - from;
    // The curve carries the card across while the rise and the equal drop are added on top and
    // cancel out. The turn starts 0.09 s in and is done at 0.27 s, before the card lands.
    return {platform::inParallel({
        std::make_shared<platform::CubicBezierTranslation>(
            flightSeconds, from + 0.25f * way + arc, from + 0.75f * way + arc, landed.position, linear()),
        platform::inSequence({
            std::make_shared<platform::LinearRelativeTranslation>(
                riseSeconds, rise, Easer{EasingMode::easeInOut(EasingType::cubic{})}),
            std::make_shared<platform::LinearRelativeTranslation>(
                settleSeconds, -rise, Easer{EasingMode::easeInOut(EasingType::cubic{})}),
        }),
        platform::inSequence({
            platform::delay(0.05 * dealPace),
            std::make_shared<platform::LinearRotation>(0.1 * dealPace, landed.orientation, linear()),
        }),
    })};
}

platform::RigList dealtCardRigs(const DealSchedule& schedule, const DealtCardWay& way) {
    platform::RigList rigs;
    if (schedule.gathers) {
        rigs.push_back(glide(gatherSeconds, way.gathered));
        rigs.push_back(platform::delay(gatheredRestSeconds));
    }
    // The shuffle's path starts at way.gathered in either case, so without gathering the card must
    // already lie there.
    rigs.push_back(shuffle(way));
    rigs.push_back(
        platform::delay(schedule.dealtStart(way.dealtAs) - schedule.shuffleStart() - shuffleSeconds));
    for (auto& rig : dealFlightRigs(way.shuffled.position, way.landed)) {
        rigs.push_back(std::move(rig));
    }
    // A card dealt to its place in the sorted hand stays; the others fan into theirs.
    if (way.landed.position != way.rest.position || way.landed.orientation != way.rest.orientation) {
        // dealtAs must be below schedule.cards to keep this wait from running negative; the last
        // card dealt, at place 0, still waits the 0.1 s of dealFadeSeconds.
        rigs.push_back(platform::delay(schedule.fannedStart(way.handPlace) -
                                       schedule.dealtStart(way.dealtAs) - flightSeconds));
        rigs.push_back(fan(way));
    }
    return rigs;
}

} // namespace hearts::timelines
