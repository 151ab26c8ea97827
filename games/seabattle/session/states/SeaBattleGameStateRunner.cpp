#include "games/seabattle/session/states/SeaBattleGameStateRunner.hpp"

namespace seabattle {

void SeaBattleGameStateRunner::refreshHint() {
    const char* key = hintKey();
    if (!key) {
        table().hideHint();
        return;
    }
    table().setHintMessage(platform::QFString::localized(key), hintHasHeader());
    table().showHint();
}

} // namespace seabattle
