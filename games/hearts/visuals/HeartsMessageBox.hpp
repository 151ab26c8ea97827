#pragma once

#include "platform/contract/QFString.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"

#include "host/scene/Entity.hpp"

#include <cstdint>
#include <memory>

namespace hearts {

// One seat's hint box, lying on the table in that seat's direction and read from that seat:
// the way to pass (with its arrow) just short of the table's centre, the call to play beyond
// the seat's trick, the shot moon next to the trick. The pass and the play read as the seat's
// turn (the "your turn" header); waiting for the others and the moon have no header. Every
// seat has one; the table shows only what the controller gives each seat.
class HeartsMessageBox {
public:
    HeartsMessageBox(std::int64_t seat, const platform::InGameWidgets& widgets);

    std::int64_t seat() const { return seat_; }
    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    const std::shared_ptr<platform::AnyHintBox>& hintBox() const { return hintBox_; }
    // What the box says; empty while it is hidden or on its way out.
    const platform::QFString& message() const { return message_; }

    // Shows the message, placed and dressed for its kind; empty: the box shrinks away.
    void show(const platform::QFString& message);
    void clear() { show(platform::QFString::empty()); }
    // The box's own growing and shrinking, each frame.
    void updateLayout(double deltaTime) { hintBox_->updateLayout(deltaTime); }
    host::FrameDue secondsUntilDue() const { return hintBox_->secondsUntilDue(); }

private:
    std::int64_t seat_;
    std::shared_ptr<platform::AnyHintBox> hintBox_;
    std::shared_ptr<host::Entity> entity_;
    platform::QFString message_ = platform::QFString::empty();
};

} // namespace hearts
