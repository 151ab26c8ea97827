#pragma once

#include "games/wordgame/visuals/WordGameKeyCap.hpp"

#include "platform/input/InputListeners.hpp"

#include <memory>

namespace wordgame {

// What the key listener asks of the typewriter.
class WordGameKeyTarget {
public:
    virtual ~WordGameKeyTarget() = default;
    // The key or button whose root this is, or null.
    virtual WordGameKeyCap* keyCap(const host::Entity& root) = 0;
    // A press began on this key or button.
    virtual void pressed(const host::Entity& root) = 0;
    // The press on it ended (let go or cancelled).
    virtual void released(const host::Entity& root) = 0;
    // Whether this is the sheet's page, which a press or the wheel turns.
    virtual bool isSheet(const host::Entity& entity) = 0;
    // Forward by that many sheets, back for a negative count.
    virtual void turnSheet(int sheets) = 0;
};

// The typewriter's keys and buttons at the input coordinator: every one of them is hovered and
// pressed at all times (the rules decide what a press does). A press acts when it begins; the
// cap comes back up when the press ends. A hover shows nothing on the keys. The sheet's page is
// pressed the same way: a press turns its list to the next sheet. The wheel over the page turns it
// too, a sheet a notch: towards the player forward, away back.
class WordGameKeyInput final : public platform::PressableInputListener {
public:
    void setTarget(std::weak_ptr<WordGameKeyTarget> target) { target_ = std::move(target); }

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    platform::InputPressDownResult pressDownResult(const platform::EntityPtr& entity) override;
    void pressedDownPressable(const platform::EntityList& entities) override;
    void pressCancelled(const std::shared_ptr<platform::PressablePressedSession>& session) override;
    bool scrolled(const platform::EntityPtr& entity, float steps) override;

private:
    WordGameKeyCap* capOf(const platform::EntityPtr& entity) const;
    bool pressable(const platform::EntityPtr& entity) const;
    std::weak_ptr<WordGameKeyTarget> target_;
    // The wheel's turn over the page not yet a whole notch (a touchpad scrolls in small steps).
    float unturnedSteps_ = 0;
};

} // namespace wordgame
