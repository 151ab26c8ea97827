#pragma once

#include "app/LobbyScreens.hpp"
#include "host/session/ClipboardActivitySharing.hpp"
#include "host/ui/Clipboard.hpp"
#include "host/ui/Component.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/network/GenericGroupActivity.hpp"
#include "platform/network/GroupActivityShareSheet.hpp"

#include <optional>
#include <string>

namespace app {

// Offers a lobby's session of Game to the others through the sharing sheet; on the desktop the
// sheet copies the invitation (the session code) to the clipboard. `showing` is the sheet's
// flag, which it clears when it ends; `copied` tells whether the code reached the clipboard.
template <typename Game>
void shareInvitation(const std::string& invitation, host::ui::State<bool> showing,
                     host::ui::State<std::optional<bool>> copied) {
    using Activity = platform::GenericGroupActivity<Game>;
    if (*showing)
        return;
    showing.set(true);
    platform::GroupActivityShareSheet<Activity> sheet;
    sheet.showingShareSheet = {[showing] { return *showing; },
                               [showing](bool value) {
                                   showing.set(value);
                               }};
    sheet.preparationHandler = []() -> host::Task<Activity> {
        Activity activity;
        activity.version = platform::NetworkVersion::current();
        co_return activity;
    };
    host::ClipboardActivitySharing sharing(invitation, [copied](const std::string& text) {
        const bool done = host::ui::writeClipboardText(text);
        copied.set(done);
        return done;
    });
    sheet.makeController(sharing);
}

// The lobby's invitation: the code, the button that offers it and what became of the last offer.
template <typename Game>
void invitationParts(host::ui::Context& context, const std::optional<std::string>& invitation,
                     LobbyScreenParts& parts) {
    parts.invitation = invitation;
    if (!invitation)
        return;
    auto showingShareSheet = context.state(false);
    auto copied = context.state(std::optional<bool>{});
    parts.shareInvitation = [code = *invitation, showingShareSheet, copied] {
        shareInvitation<Game>(code, showingShareSheet, copied);
    };
    if (*copied)
        parts.invitationNote = (**copied ? loc::QFString::Multiplayer::SessionCode::Copied()
                                         : loc::QFString::Multiplayer::SessionCode::NotCopied())
                                   .description();
}

} // namespace app
