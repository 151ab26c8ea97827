/*
 * Turns pointer events on the typewriter into calls on a target it holds only weakly. The three
 * result functions claim an entity if it is a key or the sheet's page; a press then moves the
 * key's cap and tells the target, or turns the sheet, and the wheel turns the sheet as well.
 * Without a living target, events are passed on or ignored.
 */
#include "games/wordgame/visuals/WordGameKeyInput.hpp"

#include "platform/input/PressableInputSessions.hpp"

namespace wordgame {

// The lock ends on return, so callers hold their own lock on the target while they use the cap.
WordGameKeyCap* WordGameKeyInput::capOf(const platform::EntityPtr& entity) const {
    auto target = target_.lock();
    return entity && target ? target->keyCap(*entity) : nullptr;
}

bool WordGameKeyInput::pressable(const platform::EntityPtr& entity) const {
    auto target = target_.lock();
    return entity && target && (target->keyCap(*entity) || target->isSheet(*entity));
}

platform::InputHoverResult WordGameKeyInput::hoverResult(const platform::EntityPtr& entity) {
    return pressable(entity) ? platform::InputHoverResult::hover({entity})
                             : platform::InputHoverResult::pass();
}

platform::InputPressUpResult WordGameKeyInput::pressUpResult(const platform::EntityPtr& entity) {
    return pressable(entity) ? platform::InputPressUpResult::press({entity})
                             : platform::InputPressUpResult::pass();
}

platform::InputPressDownResult WordGameKeyInput::pressDownResult(const platform::EntityPtr& entity) {
    return pressable(entity) ? platform::InputPressDownResult::press({entity})
                             : platform::InputPressDownResult::pass();
}

void WordGameKeyInput::pressedDownPressable(const platform::EntityList& entities) {
    if (entities.empty())
        return;
    auto target = target_.lock();
    if (!target)
        return;
    // The page turns when the press begins and has no cap to push down, so it is handled before
    // the keys.
    if (target->isSheet(*entities.front()))
        return target->turnSheet(1);
    auto* cap = capOf(entities.front());
    if (!cap)
        return;
    // This also drops the pending release of a tap, so a key held by the pointer stays down until
    // `pressCancelled`.
    cap->pressDown();
    target->pressed(*entities.front());
}

void WordGameKeyInput::pressCancelled(const std::shared_ptr<platform::PressablePressedSession>& session) {
    if (session->entities().empty())
        return;
    auto* cap = capOf(session->entities().front());
    auto target = target_.lock();
    if (!cap || !target)
        return;
    cap->pressUp();
    target->released(*session->entities().front());
}

bool WordGameKeyInput::scrolled(const platform::EntityPtr& entity, float steps) {
    auto target = target_.lock();
    if (!entity || !target || !target->isSheet(*entity))
        return false;
    unturnedSteps_ += steps;
    // The cast cuts towards zero and the rest is kept with its sign: three steps of 0.4 turn one
    // sheet and leave 0.2, while -1.5 turns one back and leaves -0.5.
    const int sheets = static_cast<int>(unturnedSteps_);
    unturnedSteps_ -= static_cast<float>(sheets);
    if (sheets != 0)
        target->turnSheet(sheets);
    // True even when no whole sheet has come together yet, since the page has taken the steps.
    return true;
}

} // namespace wordgame
