#include "games/wordgame/session/WordGameGameInstance.hpp"

#include "games/wordgame/rules/PeerActionPolicy.hpp"

#include "platform/foundation/Logging.hpp"

namespace wordgame {

namespace {

void log(const std::string& message) {
    platform::logGameMessage("[WORDGAME] - " + message, platform::SessionType::wordGame);
}

} // namespace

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
    if (update.value.index() != instance_.index())
        return "an update in another language than the running puzzle";
    if (!PeerActionPolicy::accepts(update, deps_.configuration.dayNumber(), deps_.now()))
        return "an update no player can send: " +
               std::string(
                   std::visit([](const auto& payload) { return payload._0.caseName(); }, update.value));
    return std::nullopt;
}

std::optional<std::string> WordGameGameInstance::refusalOfRestart(const CreateMessage& data) const {
    if (data.value.index() != instance_.index())
        return "a restart in another language than the running puzzle";
    return std::nullopt;
}

void WordGameGameInstance::receiveStateUpdate(const UpdateMessage& update) {
    if (auto refusal = refusalOfRequest(update)) {
        log("refused an executed update: " + *refusal);
        return;
    }
    running_->receive(update);
}

void WordGameGameInstance::restart(const CreateMessage& data, const platform::GamePlayerSlots<WordGame>&) {
    if (auto refusal = refusalOfRestart(data)) {
        log("refused a restart: " + *refusal);
        return;
    }
    running_->reload(data);
}

CreateMessage WordGameGameInstance::currentCreationData() const {
    return running_->creationData();
}

} // namespace wordgame
