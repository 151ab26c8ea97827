#pragma once

// A running game as the application's routes see it, whatever the game, and how a lobby or a
// menu starts one. The match itself (the session runner and its 3D view) is compiled once per
// game, in app/tables, so that starting a match does not compile it again.

#include "host/json/UUID.hpp"
#include "host/ui/View.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/Network.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "runner/SessionServices.hpp"
#include "runner/SimpleRunnerEvent.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class AnalyticsSessionContext;
}
namespace ui {
struct OptionsServices;
}

namespace app {

// What every running game offers the root view, whatever the game: its screen and identity.
class AnyPlaying {
public:
    explicit AnyPlaying(host::UUID id) : id_(id) {}
    virtual ~AnyPlaying() = default;

    // The session's screen: its 3D view with the in-game interface over it (the options menu's
    // pages use `options`). A new identity always builds a new session, even for the same game.
    virtual host::ui::View body(std::shared_ptr<platform::AnalyticsSessionContext> analytics,
                                std::function<void(runner::SimpleRunnerEvent)> onEvent,
                                const ui::OptionsServices& options) const = 0;
    const host::UUID& id() const { return id_; }
    // Whether other devices take part (a group session rather than the loop-back network).
    virtual bool isMultiplayer() const = 0;
    // Leaves the session's network: called when another route replaces the match, so that
    // peers see this device go instead of a silent participant. Leaving twice is harmless.
    virtual void leave() const = 0;
    // The transport under the match (shared with the lobby that started it).
    virtual const void* transport() const = 0;

private:
    host::UUID id_;
};

// Makes the matches of Game: defined in app/Playing.hpp and compiled for each game in app/tables.
template <typename Game> struct PlayingFactory {
    using Configuration = typename Game::ConfigurationType;
    using CreationData = typename Game::GameCreationDataType;

    // A match over a network, as a lobby starts it; `resumed` when this device comes back into a
    // match the others play on.
    static std::shared_ptr<AnyPlaying> make(Configuration config, CreationData state,
                                            std::vector<platform::PlayerSlotState<Game>> initialPlayerSlots,
                                            std::vector<platform::NetworkPlayer> spectators,
                                            platform::NetworkParticipant arbitrator,
                                            std::shared_ptr<platform::Network<Game>> network,
                                            platform::AppDatabase appDatabase,
                                            runner::SessionServices services, bool resumed = false);
    // A single-player match on the loop-back network: the local device is the arbitrator and
    // there are no spectators.
    static std::shared_ptr<AnyPlaying>
    singleplayer(Configuration config, CreationData state,
                 std::vector<platform::PlayerSlotState<Game>> initialPlayerSlots,
                 platform::AppDatabase appDatabase, runner::SessionServices services);
};

template <typename Game>
std::shared_ptr<AnyPlaying>
makeSingleplayerPlaying(typename Game::ConfigurationType config, typename Game::GameCreationDataType state,
                        std::vector<platform::PlayerSlotState<Game>> initialPlayerSlots,
                        platform::AppDatabase appDatabase, runner::SessionServices services) {
    return PlayingFactory<Game>::singleplayer(std::move(config), std::move(state),
                                              std::move(initialPlayerSlots), std::move(appDatabase),
                                              std::move(services));
}

} // namespace app
