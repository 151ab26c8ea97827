/*
 * Forwards the engine's calls to the puzzle held in the variant instance_, whichever language it
 * has, and checks updates and restarts before they reach it. Ticks, interface events and keys pass
 * straight through. An update must match the running language and satisfy PeerActionPolicy, a
 * restart only the language; a refused one is logged and changes nothing.
 */
#include "games/wordgame/session/WordGameEntryPoint.hpp"

#include "games/wordgame/rules/PeerActionPolicy.hpp"

#include "platform/foundation/Logging.hpp"

namespace wordgame {

namespace {

void log(const std::string& message) {
    platform::logGameMessage("[WORDGAME] - " + message, platform::SessionType::wordGame);
}

} // namespace

void WordGameEntryPoint::tick(double deltaTime) {
    std::visit([&](const auto& instance) { instance->tick(deltaTime); }, instance_);
}

host::FrameDue WordGameEntryPoint::secondsUntilDue() const {
    return std::visit([](const auto& instance) { return instance->secondsUntilDue(); }, instance_);
}

void WordGameEntryPoint::handleInGameUIEvent(WordGameUIEvent event) {
    std::visit([&](const auto& instance) { instance->handleInGameUIEvent(event); }, instance_);
}

void WordGameEntryPoint::tearDown() {
    std::visit([](const auto& instance) { instance->tearDown(); }, instance_);
}

bool WordGameEntryPoint::keyPressed(const host::KeyEvent& event) {
    return std::visit([&](const auto& instance) { return instance->keyPressed(event); }, instance_);
}

Language WordGameEntryPoint::language() const {
    return currentCreationData().language();
}

std::optional<std::string> WordGameEntryPoint::refusalOfRequest(const UpdateMessage& update) const {
    // Comparing indices works because the message variants and instance_ list their languages in
    // the same order; keep them aligned when adding one.
    if (update.value.index() != instance_.index())
        return "an update in another language than the running puzzle";
    if (!PeerActionPolicy::accepts(update, deps_.configuration.dayNumber(), deps_.now()))
        return "an update no player can send: " +
               std::string(std::visit([](const auto& payload) { return payload._0.caseName(); }, update.value));
    return std::nullopt;
}

std::optional<std::string> WordGameEntryPoint::refusalOfRestart(const CreateMessage& data) const {
    if (data.value.index() != instance_.index())
        return "a restart in another language than the running puzzle";
    return std::nullopt;
}

void WordGameEntryPoint::receiveStateUpdate(const UpdateMessage& update) {
    // Checked here as well, so an executed update does not rely on anyone having asked
    // refusalOfRequest before.
    if (auto refusal = refusalOfRequest(update)) {
        log("refused an executed update: " + *refusal);
        return;
    }
    std::visit(
        [&](const auto& instance) {
            using L = typename std::decay_t<decltype(*instance)>::LetterType;
            // L comes from the running instance; the index check above guarantees that the update
            // holds this alternative, otherwise std::get would throw.
            const auto& payload = std::get<UpdatePayload<L>>(update.value);
            // The carried state is compared with the store's own, and a mismatch is dropped there.
            // A matching action is applied in a later task, so the state has not moved on when
            // this returns.
            instance->store().recieve(payload._0, payload._1);
        },
        instance_);
}

void WordGameEntryPoint::restart(const CreateMessage& data, const platform::GamePlayerSlots<WordGame>&) {
    if (auto refusal = refusalOfRestart(data)) {
        log("refused a restart: " + *refusal);
        return;
    }
    std::visit(
        [&](const auto& instance) {
            using L = typename std::decay_t<decltype(*instance)>::LetterType;
            instance->reload(std::get<CreatePayload<L>>(data.value)._0);
        },
        instance_);
}

// Built from the state as it is now, moves included, not from the one the puzzle started with.
CreateMessage WordGameEntryPoint::currentCreationData() const {
    return std::visit([](const auto& instance) { return CreateMessage::of(instance->state()); }, instance_);
}

} // namespace wordgame
