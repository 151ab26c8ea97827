#include "uicomponents/menus/OptionsPages.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/Controls.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/menus/MenuLook.hpp"

#include "platform/ingame/AppLanguage.hpp"

namespace ui {

using namespace host::ui;
using namespace menulook;

namespace {

// A slider's binding to one of the player's volumes (0 once the player is gone).
Binding<double> volumeBinding(std::weak_ptr<platform::AudioEnginePlayer> weak,
                              float (platform::AudioEnginePlayer::*volume)() const,
                              void (platform::AudioEnginePlayer::*setVolume)(float)) {
    return Binding<double>::custom(
        [weak, volume] {
            auto a = weak.lock();
            return a ? ((*a).*volume)() : 0.0;
        },
        [weak, setVolume](const double& v) {
            if (auto a = weak.lock())
                ((*a).*setVolume)(static_cast<float>(v));
        });
}

} // namespace

View AudioOptions(std::shared_ptr<platform::AudioEnginePlayer> audioEngine) {
    if (!audioEngine)
        return BodyText(tr(loc::QFString::Menu::Settings::Audio::Off()));
    return Component("AudioOptions", [audioEngine](Context& ctx) {
        // The sliders follow volume changes made anywhere.
        ctx.onReceive(audioEngine->musicVolumePublisher(), [](const float&) {});
        ctx.onReceive(audioEngine->soundEffectsVolumePublisher(), [](const float&) {});
        std::weak_ptr<platform::AudioEnginePlayer> weak = audioEngine;
        auto effects = volumeBinding(weak, &platform::AudioEnginePlayer::soundEffectsVolume,
                                     &platform::AudioEnginePlayer::setSoundEffectsVolume);
        auto music = volumeBinding(weak, &platform::AudioEnginePlayer::musicVolume,
                                   &platform::AudioEnginePlayer::setMusicVolume);
        // A column of the two labels beside a column of the two sliders; the spacers hold each
        // label level with its slider. The kit's slider: a press alone or a wobble under its drag
        // threshold leaves the volume as it is; a drag moves it by how far the pointer travelled.
        View labels = VStack(
            HorizontalAlignment::center,
            {Spacer(0), BodyText(tr(loc::QFString::Menu::Settings::Audio::SoundEffectVolume())), Spacer(0),
             Spacer(0), BodyText(tr(loc::QFString::Menu::Settings::Audio::MusicVolume())), Spacer(0)});
        View sliders =
            VStack(HorizontalAlignment::center,
                   {EmberwickSlider(effects, 0, 1).maxWidth().accessibilityIdentifier("audio.effects"),
                    EmberwickSlider(music, 0, 1).maxWidth().accessibilityIdentifier("audio.music")});
        return HStack(VerticalAlignment::center, {labels, sliders}).fixedSize(false, true);
    });
}

View EnvironmentOptions() {
    return VStack(HorizontalAlignment::center, 20,
                  {
                      Subtitle(tr(loc::QFString::Menu::Settings::VirtualEnvironmentButtonLabel())),
                      BodyText(tr(loc::QFString::Menu::Settings::VirtualEnvironment::Text())),
                      Spacer(0),
                  })
        .padding(Edges(Edge::leading) | Edge::trailing, 16);
}

View NotificationsOptions() {
    return VStack(HorizontalAlignment::center, 20,
                  {
                      BodyText(tr(loc::QFString::Menu::Settings::Notifications::AreEnabled()))
                          .accessibilityIdentifier("notifications.state"),
                  });
}

View LanguageOptions(std::shared_ptr<platform::AppSettings> settings) {
    return Component("LanguageOptions", [settings](Context& ctx) {
        ctx.onReceive(platform::AppLanguage::changes(), [](const std::string&) {});
        const auto& codes = platform::AppLanguage::supported();
        const auto current = platform::AppLanguage::current();
        int selected = -1;
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == current)
                selected = static_cast<int>(i);
        if (selected < 0)
            selected = 0; // English stands in for a language without tables
        auto selection = Binding<int>::custom([selected] { return selected; },
                                              [settings, codes](const int& i) {
                                                  if (i >= 0 && i < static_cast<int>(codes.size()))
                                                      platform::AppLanguage::choose(
                                                          codes[static_cast<std::size_t>(i)], *settings);
                                              });
        // Each language is named in itself, so that it can be found whatever is shown now.
        return VStack(HorizontalAlignment::center, 16,
                      {
                          BodyText(tr(loc::QFString::Menu::Settings::Language())),
                          SegmentedPicker({"English", "Deutsch"}, selection, false, "language.picker"),
                      });
    });
}

AnalyticsChoice analyticsChoice(const platform::AppSettings& settings, const host::GameService* gameService) {
    AnalyticsChoice choice;
    if (gameService) {
        const auto player = gameService->localPlayer();
        choice.canChoose = player.isAuthenticated && !player.isUnderage;
    }
    // Consent starts as stored, no answer counting as none; a player who may not choose sees it
    // off and locked, whatever is stored.
    const auto stored = settings.value(platform::AppSettings::hasConsentedToAnalytics());
    choice.consented = choice.canChoose && stored.value_or(false);
    return choice;
}

View AnalyticsOptions(std::shared_ptr<platform::AppSettings> settings,
                      std::shared_ptr<host::GameService> gameService) {
    return Component("AnalyticsOptions", [settings, gameService](Context& ctx) {
        auto revision = ctx.state(0); // rebuilds after a choice
        const auto choice = analyticsChoice(*settings, gameService.get());
        // Options false, then true; a change of the choice is stored at once, the choice already
        // made stores nothing.
        auto selection = Binding<int>::custom(
            [choice] { return choice.consented ? 1 : 0; },
            [settings, revision, choice](const int& i) {
                if (!choice.canChoose || (i == 1) == choice.consented)
                    return;
                settings->set(std::optional<bool>(i == 1), platform::AppSettings::hasConsentedToAnalytics());
                revision.set(*revision + 1);
            });
        return VStack(
            HorizontalAlignment::center,
            {
                HStack(VerticalAlignment::center,
                       {BodyText(tr(loc::QFString::Menu::Settings::Analytics::Text()))}),
                HStack(VerticalAlignment::center,
                       {
                           Text(tr(loc::QFString::Menu::Settings::ShareData())),
                           Spacer(0),
                           SegmentedPicker({tr(loc::QFString::Menu::Settings::Off()),
                                            tr(loc::QFString::Menu::Settings::On())},
                                           selection, !choice.canChoose, "analytics.picker", -1, 50),
                       }),
            });
    });
}

// The maker's logo, at most 120 points wide, over the two credit lines.
View CreditsView() {
    return VStack(HorizontalAlignment::center, 20,
                  {
                      UIAssets::Logos::quillfen.image()
                          .resizable()
                          .scaledToFit()
                          .frame(maximumWidthFrame(120))
                          .accessibilityIdentifier("credits.logo"),
                      BodyText(tr(loc::QFString::Menu::Settings::Credits::MadeByQuillfenGames())),
                      BodyText(tr(loc::QFString::Menu::Settings::Credits::ProducedByOstrel())),
                  });
}

} // namespace ui
