#pragma once

#include "platform/foundation/SessionType.hpp"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>

namespace platform {

// The matches whose latest save of their results did not land, per game, so that the game's
// statistics page can say its figures leave a result out. A match is known by the number its
// save queue drew (`nextMatch`). A later save of the same match that lands records its whole
// state and takes it off again; a match whose last save failed stays. Used from any thread.
class UnrecordedResults {
public:
    static std::uint64_t nextMatch();

    void saveFailed(SessionType game, std::uint64_t match);
    void saveLanded(SessionType game, std::uint64_t match);

    // Whether the game has a result that could not be recorded and that its page has not told
    // yet: true once, until another match's save fails.
    bool takeUntold(SessionType game);

private:
    struct Game {
        std::set<std::uint64_t> unrecorded;
        bool told = false;
    };
    std::mutex mutex_;
    std::map<SessionType, Game> games_;
};

} // namespace platform
