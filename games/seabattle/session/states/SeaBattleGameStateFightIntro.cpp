#include "games/seabattle/session/states/SeaBattleGameStateFightIntro.hpp"

#include <algorithm>

namespace seabattle {

void SeaBattleGameStateFightIntro::resetNetworkedData() {
    data().match.stateSerialized.value = SeaBattleGameStateSerialized::fightIntro{};
}

void SeaBattleGameStateFightIntro::enter(SeaBattleStateEntry) {
    // The snapshot holds no progress of the descent: a match resumed here goes down again from
    // the start, as a fresh one does.
    elapsed_ = 0.0;
    services_->playMusic(SeaBattleMusic::duringMatch);
    table().lowerFleets(fightIntroSeconds);
    services_->save();
    refreshHint();
}

SeaBattleGameState SeaBattleGameStateFightIntro::update(double deltaTime) {
    elapsed_ += deltaTime;
    return elapsed_ >= fightIntroSeconds ? SeaBattleGameState::fighting : state();
}

host::FrameDue SeaBattleGameStateFightIntro::secondsUntilDue() const {
    return std::max(fightIntroSeconds - elapsed_, 0.0);
}

} // namespace seabattle
