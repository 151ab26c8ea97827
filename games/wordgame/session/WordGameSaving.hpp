#pragma once

#include "games/wordgame/session/WordGameGameInstance.hpp"
#include "platform/contract/GameSaveService.hpp"

#include <memory>

namespace wordgame {

// Has the puzzle's saves go to the session's save service: a change waits for the automatic
// save, a word found is stored with its statistics at once. The service is held strongly: it
// holds the puzzle only weakly, and without an owner here it would be gone before the first save.
inline void saveThrough(WordGameGameInstance::Dependencies& dependencies,
                        std::shared_ptr<platform::GameSaveService<WordGame>> saveService) {
    if (!saveService)
        return;
    dependencies.save = [saveService] {
        saveService->save();
    };
    dependencies.saveAtOnce = [saveService] {
        saveService->saveAtOnce();
    };
}

} // namespace wordgame
