/*
 * Routes ticks, keys, interface events and network messages to the one running puzzle through
 * running_, which hides its letter type. Updates and restarts from the network pass a refusal
 * check first, and a refused one is logged and goes no further. create calls start before it hands
 * the object out, and start sets running_ and instance_ together, so the methods here use both
 * without a null check.
 */
#include "games/wordgame/session/WordGameGameInstance.hpp"

#include "games/wordgame/rules/PeerActionPolicy.hpp"

#include "platform/foundation/Logging.hpp"

namespace wordgame {

void WordGameGameInstance::tick(double deltaTime) {
    running_->tick(deltaTime);
}

host::FrameDue WordGameGameInstance::secondsUntilDue() const {
    return running_->secondsUntilDue();
}

void WordGameGameInstance::handleInGameUIEvent(WordGameUIEvent event) {
    running_->handleInGameUIEvent(event);
}

void WordGameGameInstance::tearDown() {
    running_->tearDown();
}

bool WordGameGameInstance::keyPressed(const host::KeyEvent& event) {
    return running_->keyPressed(event);
}

Language WordGameGameInstance::language() const {
    return currentCreationData().language();
}

std::optional<std::string> WordGameGameInstance::refusalOfRequest(const UpdateMessage& update) const {
    // The language is compared by variant position, so instance_ must list its letter types in the
    // order of UpdateMessage's payloads. receive later takes the payload with std::get, which
    // throws if another language gets through.
    if (update.value.index() != instance_.index())
        return "receiving message with wrong language";
    if (!PeerActionPolicy::accepts(update, deps_.configuration.dayNumber(), deps_.now()))
        return "an update no player can send: " +
               std::string(
                   std::visit([](const auto& payload) { return payload._0.caseName(); }, update.value));
    return std::nullopt;
}

std::optional<std::string> WordGameGameInstance::refusalOfRestart(const CreateMessage& data) const {
    if (data.value.index() != instance_.index())
        return "receiving message with wrong language";
    return std::nullopt;
}

void WordGameGameInstance::receiveStateUpdate(const UpdateMessage& update) {
    // Every device runs the lobby's language: a message in another comes from a broken or
    // hostile peer, so it is refused as an error and the puzzle goes on.
    if (auto refusal = refusalOfRequest(update)) {
        platform::loggerFor(platform::LogCategory::network).error("refused an executed update: " + *refusal);
        return;
    }
    running_->receive(update);
}

void WordGameGameInstance::restart(const CreateMessage& data, const platform::GamePlayerSlots<WordGame>&) {
    if (auto refusal = refusalOfRestart(data)) {
        platform::loggerFor(platform::LogCategory::network).error("refused a restart: " + *refusal);
        return;
    }
    // The puzzle object stays; reload replaces its state in a spawned task, so the new state may
    // not show yet on return.
    running_->reload(data);
}

CreateMessage WordGameGameInstance::currentCreationData() const {
    return running_->creationData();
}

} // namespace wordgame
