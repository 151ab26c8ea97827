/*
 * Lets tests run the arranger's step groups by hand and look at the cards in between. A test makes
 * cards with card(), builds a group through arranger(), gives it to start(), then calls at() with
 * rising moments. The queue, the clock and the main loop are shared by these calls.
 */
#pragma once

// Cards on one orchestration queue with recorded sounds, played on a 1/240 s clock: the arranger's
// step trees looked at at chosen moments.
#include "games/klondike/visuals/KlondikeTimeLineArranger.hpp"

#include "games/cards/FrenchCardSize.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/entities/tests/RecordingAudio.hpp"

#include <cmath>
#include <deque>

namespace klondike::testing {

using platform::testing::FakeAudioGroup;
using platform::testing::RecordingAudio;
using Play = RecordingAudio::Event::Kind;

inline constexpr float L = cards::FrenchCardSize::dimensions.z;
inline const glm::quat faceUp = cards::lyingOrientation(cards::Face::up, 0.0f);
inline const glm::quat faceDown = cards::lyingOrientation(cards::Face::down, 0.0f);

inline bool near(const glm::vec3& a, const glm::vec3& b, float within = 0.0005f) {
    return glm::distance(a, b) < within;
}
inline bool sameTurn(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same turn, so the sign is dropped; 0.9999 lets turns
    // up to about 1.6 degrees apart pass.
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

// Cards on one queue, the clock stepped by 1/240 s from 0, when the queued group starts.
struct Stage {
    host::TestMainLoop loop;
    std::shared_ptr<RecordingAudio> place = std::make_shared<RecordingAudio>(0.5);
    std::shared_ptr<RecordingAudio> flip = std::make_shared<RecordingAudio>(0.5);
    std::shared_ptr<RecordingAudio> pickup = std::make_shared<RecordingAudio>(0.1);
    std::shared_ptr<RecordingAudio> dealing = std::make_shared<RecordingAudio>(0.1);
    std::shared_ptr<RecordingAudio> riffleStart = std::make_shared<RecordingAudio>(2.0);
    std::shared_ptr<RecordingAudio> riffleStop = std::make_shared<RecordingAudio>(0.3);
    // A deque keeps the references from card() valid as more cards are added at the end; a growing
    // vector would move its elements.
    std::deque<cards::CardEntity> cards;
    platform::MetaAnimator queue;
    double now = 0.0;

    KlondikeTimeLineArranger arranger() const {
        KlondikeAssetManifest assets;
        // Each call wraps the same recorders in fresh groups, so a test reads the plays from the
        // fields above.
        assets.placeSound = std::make_shared<FakeAudioGroup>(std::vector{place});
        assets.flipSound = std::make_shared<FakeAudioGroup>(std::vector{flip});
        assets.pickupSound = std::make_shared<FakeAudioGroup>(std::vector{pickup});
        assets.dealSound = std::make_shared<FakeAudioGroup>(std::vector{dealing});
        assets.shuffleStartSound = std::make_shared<FakeAudioGroup>(std::vector{riffleStart});
        assets.shuffleStopSound = std::make_shared<FakeAudioGroup>(std::vector{riffleStop});
        return KlondikeTimeLineArranger(assets);
    }
    cards::CardEntity& card(glm::vec3 at, glm::quat turned) {
        cards.emplace_back(cards::RankAndSuit{cards::Rank::ace, cards::Suit::clubs},
                           host::Entity::make("card"));
        cards.back().place({at, turned});
        cards.back().setBlankAmount(1.0f);
        return cards.back();
    }
    void start(platform::MetaRigList group) {
        queue.enqueue(std::move(group));
        // now is not reset here, so a start after at() would hand the queue a time behind now.
        queue.update(0.0);
        loop.runUntilIdle();
    }
    // Plays on to the moment `time` after the start.
    void at(double time) {
        // The 1e-9 absorbs rounding in the summed steps. From 0, at(0.01) takes two full steps to
        // 0.00833, and the update after the loop covers the rest.
        while (now + 1.0 / 240.0 <= time + 1e-9) {
            now += 1.0 / 240.0;
            queue.update(now);
            loop.runUntilIdle();
        }
        queue.update(time);
        now = time;
        loop.runUntilIdle();
    }
    static glm::vec3 position(const cards::CardEntity& card) { return card.entity()->position(); }
};

} // namespace klondike::testing
