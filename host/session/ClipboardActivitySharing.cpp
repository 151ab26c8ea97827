/*
 * Shares without showing a sheet: waiting for a controller's result awaits the preparation
 * handler, then hands the invitation to the copy function, and the outcome is kept for later
 * waits. Each controller has its own copies of both, so it does not need the service that made it
 * to stay alive.
 */
#include "host/session/ClipboardActivitySharing.hpp"

#include <exception>
#include <optional>

namespace host {
namespace {

class ClipboardSharingController final : public GroupActivitySharingController {
public:
    ClipboardSharingController(GroupActivitySharingService::PreparationHandler handler,
                               std::string invitation, ClipboardActivitySharing::Copy copy)
        : handler_(std::move(handler)), invitation_(std::move(invitation)), copy_(std::move(copy)) {}

    void setModalPresentationStyle(ModalPresentationStyle) override {}

    // Shares once: a second wait gives the first outcome again.
    Task<GroupActivitySharingResult> result() override {
        if (!outcome_)
            outcome_ = co_await share();
        co_return *outcome_;
    }

private:
    Task<GroupActivitySharingResult> share() {
        try {
            // The prepared offer itself is not used; a handler that throws ends the share before
            // the clipboard is touched.
            co_await handler_();
        } catch (const std::exception&) {
            co_return GroupActivitySharingResult::failed;
        }
        // Tested for being empty first, since calling an empty std::function throws.
        if (!copy_ || !copy_(invitation_))
            co_return GroupActivitySharingResult::failed;
        co_return GroupActivitySharingResult::success;
    }

    GroupActivitySharingService::PreparationHandler handler_;
    std::string invitation_;
    ClipboardActivitySharing::Copy copy_;
    std::optional<GroupActivitySharingResult> outcome_;
};

} // namespace

std::shared_ptr<GroupActivitySharingController>
ClipboardActivitySharing::makeController(PreparationHandler preparationHandler) {
    return std::make_shared<ClipboardSharingController>(std::move(preparationHandler), invitation_, copy_);
}

} // namespace host
