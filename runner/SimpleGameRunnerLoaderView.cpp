#include "runner/SimpleGameRunnerLoaderView.hpp"

#include "platform/foundation/QFString.hpp"

namespace runner {

using namespace host::ui;

namespace {

// Under the hero artwork (and in its place where a build has none): the warm lamplit wood of
// the game list, so that loading never shows a bare grey screen.
View loaderBackdrop() {
    return ZStack({LinearGradientView({{{host::Rgba::hex(0x4A2E17), 0}, {host::Rgba::hex(0x1E1209), 1}},
                                       UnitPoint::top(), UnitPoint::bottom()}),
                   RadialGradientView({{{host::Rgba::hex(0xE8B867, 0.28f), 0}, {host::Rgba::hex(0xE8B867, 0), 1}},
                                       UnitPoint{0.5, 0.15}, 0, 700})});
}

} // namespace

View SimpleGameRunnerLoaderView(std::shared_ptr<platform::NetworkParticipantDatabase> participants,
                                std::vector<platform::NetworkPlayer> playersToLoad, std::function<void()> back) {
    return Component("SimpleGameRunnerLoaderView", [participants, playersToLoad, back](Context& ctx) {
        auto participantsAndLoading = ctx.state(participants->currentParticipantsAndLoaded());
        ctx.onReceive(participants->participantsAndLoadedPublisher(),
                      [participantsAndLoading](const platform::NetworkParticipantDatabase::List& list) {
                          participantsAndLoading.set(list);
                      });
        auto text = Text(platform::QFString::localized("Menu.Loading").description())
                        .font(host::Font::named("NotoSerif-Bold", 30))
                        .textCaseUppercase()
                        .foregroundStyle(host::Rgba::white())
                        .shadow(host::Rgba::black(), 3, 0, 3)
                        .multilineTextAlignment(host::TextAlignment::center)
                        .padding(Edges(Edge::bottom), 110);
        auto column = VStack(HorizontalAlignment::center, {Spacer(), text});
        auto row = HStack(VerticalAlignment::center, {Spacer(), column, Spacer()});
        auto backButton = Button(platform::QFString::localized("Menu.BackButtonLabel").description(), back)
                              .foregroundColor(host::Rgba::hex(0xF5ECDA))
                              .padding(16);
        return VStack(HorizontalAlignment::center, {row})
            .maxWidth()
            .maxHeight()
            .background(ZStack({loaderBackdrop(), Image::named(GameRunnerAssets::heroArt).resizable().scaledToFill()}))
            .overlay(backButton, Alignment::topLeading());
    });
}

} // namespace runner
