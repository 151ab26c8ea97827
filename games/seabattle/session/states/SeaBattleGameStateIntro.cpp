/*
 * Times the opening on a clock kept in the match data, while the moment it began is kept only on
 * this device. A resumed match therefore plays the whole opening again, however far the stored
 * clock had run.
 */
#include "games/seabattle/session/states/SeaBattleGameStateIntro.hpp"

#include <algorithm>

namespace seabattle {

void SeaBattleGameStateIntro::resetNetworkedData() {
    data().match.stateSerialized.value = SeaBattleGameStateSerialized::intro{};
}

void SeaBattleGameStateIntro::enter(SeaBattleStateEntry entry) {
    // The opening plays anew from its first step, from the intro's next frame on.
    startedAt_.reset();
    table().showIntro(0.0, introSeconds);
    if (entry == SeaBattleStateEntry::switched)
        services_->playMusic(SeaBattleMusic::main);
    refreshHint();
}

SeaBattleGameState SeaBattleGameStateIntro::update(double deltaTime) {
    auto& intro = std::get<SeaBattleGameStateSerialized::intro>(data().match.stateSerialized.value)._0;
    intro.accumulatedTime += deltaTime;
    // The start is taken after the first delta is added, so that frame uses up none of the
    // opening: from a stored 3.0 and a delta of 0.5, it starts at 3.5 and ends at 3.5 plus
    // `introSeconds`.
    if (!startedAt_)
        startedAt_ = intro.accumulatedTime;
    if (intro.accumulatedTime >= *startedAt_ + introSeconds)
        intro.isDone = true;
    return intro.isDone ? SeaBattleGameState::placingShips : state();
}

host::FrameDue SeaBattleGameStateIntro::secondsUntilDue() const {
    const auto& intro = std::get<SeaBattleGameStateSerialized::intro>(data().match.stateSerialized.value)._0;
    if (!startedAt_ || intro.isDone)
        return 0.0;
    return std::max(*startedAt_ + introSeconds - intro.accumulatedTime, 0.0);
}

} // namespace seabattle
