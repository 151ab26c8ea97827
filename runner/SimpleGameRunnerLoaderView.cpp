/*
 * Builds the screen shown while a session loads, and the plain backdrop that can stand in before
 * it. The full view lays one message near the bottom over the artwork, with Back on top in the
 * corner. That message is the loading text, unless a failure was passed in, in which case
 * failureText supplies the title and, where known, the name of the file.
 */
#include "runner/SimpleGameRunnerLoaderView.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/RoomBackdrop.hpp"
#include "uicomponents/TextStyle.hpp"

#include <filesystem>

namespace runner {

using namespace host::ui;

namespace {

constexpr double cannotOpenTextWidth = 440;

// Why the game cannot open: its title, and the file that cannot be read where it is known.
View failureText(const SessionLoadError& failure) {
    std::vector<View> lines{Text(loc::QFString::Menu::CannotOpen::Title().description())
                                .font(host::Font::named("NotoSerif-Bold", 30))
                                .foregroundStyle(host::Rgba::white())
                                .shadow(host::Rgba::black(), 3, 0, 3)
                                .multilineTextAlignment(host::TextAlignment::center)};
    // An error that names no file leaves the title standing alone, so no line with a blank name
    // appears.
    if (!failure.file().empty()) {
        // Only the last part of the path is shown: "cards/front/ace.png" becomes "ace.png".
        const auto name = std::filesystem::path(failure.file()).filename().string();
        lines.push_back(Text(loc::QFString::Menu::CannotOpen::UnreadableFile(name).description())
                            .font(host::Font::named("NotoSans-Medium", 20))
                            .foregroundStyle(host::Rgba::white())
                            .shadow(host::Rgba::black(), 3, 0, 3)
                            .multilineTextAlignment(host::TextAlignment::center)
                            .lineLimit(3));
    }
    // As narrow as the bare table between the artwork's cards and dice: a long file name wraps.
    return VStack(HorizontalAlignment::center, 12, std::move(lines))
        .frame(maximumWidthFrame(cannotOpenTextWidth))
        .padding(Edges(Edge::bottom), 110)
        .padding(Edges::horizontal(), 24)
        .accessibilityIdentifier("loader.cannotOpen");
}

} // namespace

View SimpleGameRunnerLoaderCurtain() {
    return ui::RoomBackdrop().maxWidth().maxHeight().accessibilityIdentifier("loader.curtain");
}

View SimpleGameRunnerLoaderView(std::shared_ptr<platform::NetworkParticipantDatabase> participants,
                                std::vector<platform::NetworkPlayer> playersToLoad,
                                std::function<void()> back, std::optional<SessionLoadError> failure) {
    // The closure takes its values by copy because it can run after this function has returned;
    // the shared pointer keeps the participants' database alive for as long as the closure exists.
    return Component("SimpleGameRunnerLoaderView", [participants, playersToLoad, back,
                                                    failure](Context& ctx) {
        auto participantsAndLoading = ctx.state(participants->currentParticipantsAndLoaded());
        ctx.onReceive(participants->participantsAndLoadedPublisher(),
                      [participantsAndLoading](const platform::NetworkParticipantDatabase::List& list) {
                          participantsAndLoading.set(list);
                      });
        auto text = ui::textStyle(Text(loc::QFString::Menu::Loading().description()), ui::TextStyle::loading)
                        .textCaseUppercase()
                        .foregroundStyle(host::Rgba::white())
                        .shadow(host::Rgba::black(), 3, 0, 3)
                        .multilineTextAlignment(host::TextAlignment::center)
                        .padding(Edges(Edge::bottom), 110);
        // The failure replaces the loading text rather than joining it. Both carry the same bottom
        // padding of 110, so the message keeps its distance from the bottom edge in either case.
        View message = text;
        if (failure)
            message = failureText(*failure);
        // The single spacer above takes up the free height and pushes the message down; a second
        // one below would centre it vertically.
        auto column = VStack(HorizontalAlignment::center, {Spacer(), message});
        auto row = HStack(VerticalAlignment::center, {Spacer(), column, Spacer()});
        // Back is built whether or not there is a failure, so the player can leave from either
        // form of the screen.
        auto backButton = Button(loc::QFString::Menu::BackButtonLabel().description(), back)
                              .foregroundColor(host::Rgba::hex(0xF5ECDA))
                              .padding(16);
        // The backdrop comes first in the ZStack, so it lies beneath the artwork. Back is an
        // overlay, which keeps it out of the column's layout and leaves the message centred.
        return VStack(HorizontalAlignment::center, {row})
            .maxWidth()
            .maxHeight()
            .background(ZStack(
                {ui::RoomBackdrop(), Image::named(GameRunnerAssets::heroArt).resizable().scaledToFill()}))
            .overlay(backButton, Alignment::topLeading())
            .accessibilityIdentifier("loader");
    });
}

} // namespace runner
