#pragma once

#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"
#include "games/seabattle/visuals/tests/RecordingTableListener.hpp"

#include "platform/animation/MetaAnimator.hpp"

#include <memory>
#include <utility>

namespace seabattle::testing {

// The table under a game root with a recording listener, played frame by frame at 60 frames a
// second together with its animator. Without models every piece is a bare entity.
struct TableFixture {
    std::shared_ptr<host::Entity> root = host::Entity::make("Game Root");
    std::shared_ptr<SeaBattleTablePresentation> table;
    std::shared_ptr<RecordingTableListener> listener = std::make_shared<RecordingTableListener>();
    platform::MetaAnimator animator;
    double time = 0.0;

    explicit TableFixture(SeaBattleTableModels models = {})
        : table(std::make_shared<SeaBattleTablePresentation>(std::move(models), root)) {
        table->setListener(listener);
    }

    void play(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            time += 1.0 / 60.0;
            animator.update(time);
            table->tick(1.0 / 60.0);
        }
    }
};

} // namespace seabattle::testing
