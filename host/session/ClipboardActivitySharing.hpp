#pragma once

#include "host/session/GroupActivitySharing.hpp"

#include <functional>
#include <memory>
#include <string>

namespace host {

// The desktop's sharing sheet: there is no call to offer an activity to, so sharing prepares the
// activity as the system's sheet would and then copies the session's invitation (its code) to
// the clipboard, where the player pastes it into whatever reaches the others. It ends in
// `success` once the text is on the clipboard, `failed` when preparing or copying failed.
class ClipboardActivitySharing final : public GroupActivitySharingService {
public:
    using Copy = std::function<bool(const std::string&)>;

    ClipboardActivitySharing(std::string invitation, Copy copy)
        : invitation_(std::move(invitation)), copy_(std::move(copy)) {}

    std::shared_ptr<GroupActivitySharingController>
    makeController(PreparationHandler preparationHandler) override;

private:
    std::string invitation_;
    Copy copy_;
};

} // namespace host
