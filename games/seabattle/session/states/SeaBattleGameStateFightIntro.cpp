#include "games/seabattle/session/states/SeaBattleGameStateFightIntro.hpp"

#include <algorithm>

namespace seabattle {

void SeaBattleGameStateFightIntro::resetNetworkedData() {
    data().match.stateSerialized.value = SeaBattleGameStateSerialized::fightIntro{};
}

void SeaBattleGameStateFightIntro::enter(SeaBattleStateEntry entry) {
    elapsed_ = 0.0;
    // A match resumed here already lies in the water (the table shows it so).
    if (entry == SeaBattleStateEntry::switched) {
        services_->playMusic(SeaBattleMusic::duringMatch);
        table().lowerFleets(fightIntroSeconds);
    }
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
