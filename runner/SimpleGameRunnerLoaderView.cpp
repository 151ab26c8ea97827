#include "runner/SimpleGameRunnerLoaderView.hpp"

#include "platform/foundation/QFString.hpp"

namespace runner {

using namespace host::ui;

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
        auto backButton = Button(platform::QFString::localized("Menu.BackButtonLabel").description(), back).padding(16);
        return VStack(HorizontalAlignment::center, {row})
            .maxWidth()
            .maxHeight()
            .background(Image::named(GameRunnerAssets::heroArt).resizable().scaledToFill())
            .overlay(backButton, Alignment::topLeading());
    });
}

} // namespace runner
