/*
 * Builds a win page from a finished match's occupants and disc counts, resolving the seats'
 * colours and pictures itself. Each build derives a ReversiWinSummary, which settles the header's
 * outcome and the highlighted column. The score table takes its counts from the content, and the
 * buttons run the content's callbacks. The jingle starts when the page appears and runs as a
 * separate task, so loading it does not hold up the view.
 */
#include "games/reversi/screens/ReversiWinScreenUi.hpp"

#include "games/reversi/screens/ReversiInGameUI.hpp"
#include "games/reversi/screens/ReversiWinSummary.hpp"

#include "core3dassets/Audio3DAssetsSmall/Audio3DAssetsSmall.hpp"
#include "host/async/Spawn.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/foundation/Logging.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/ScoreTables.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/WinScreen.hpp"

namespace reversi {

using namespace host::ui;

namespace {

constexpr double columnWidth = 56;

// The image wrapped as the asynchronous picture the header takes.
ui::AsyncImageView ready(Image image) {
    // The picture is already at hand, so the task finishes without waiting; the lambda holds its
    // own copy because it can run after this function has returned.
    return ui::AsyncImageView{[image]() -> host::Task<Image> { co_return image; }};
}

ui::MatchOutcome outcomeOf(const ReversiWinSummary& summary) {
    // An empty winner means equal counts. The draw has to return here, because the lines below
    // dereference the winner.
    if (!summary.winner)
        return {ui::MatchOutcome::draw{summary.title.description(), Image::named("Icons/Playden")}};
    return {ui::MatchOutcome::win{summary.title.description(), occupantColor(*summary.winner),
                                  ready(occupantImage(*summary.winner))}};
}

// Always two results in seat order, black first, to match the disc row in scoreBlock. A seat
// beyond the player list becomes an empty occupant but keeps its count: one listed player with 33
// to 31 still gives a second column with 31.
std::vector<ui::PlayerResult> playerResults(const ReversiWinScreenContent& content) {
    std::vector<ui::PlayerResult> results;
    const int discs[] = {content.stats.scoreBlack, content.stats.scoreWhite};
    for (std::size_t seat = 0; seat < 2; ++seat) {
        const auto occupant = seat < content.players.size() ? content.players[seat] : platform::PlayerSlotOccupant::none();
        results.emplace_back(occupantColor(occupant), ready(occupantImage(occupant)),
                             ui::PlayerResult::Results{{content.scoreString, discs[seat]}});
    }
    return results;
}

// The shared jingle, once per appearance, when the application has a sound player. A file that
// cannot be played is logged: a desktop without sound still shows the page.
void playWinJingle(const std::shared_ptr<platform::AudioEnginePlayer>& audio) {
    if (!audio)
        return;
    // The task gets only a weak reference, so a jingle waiting to start does not keep the sound
    // player alive; if the player is gone by then, the task ends silently.
    std::weak_ptr<platform::AudioEnginePlayer> weak = audio;
    host::spawn([weak]() -> host::Task<void> {
        auto player = weak.lock();
        if (!player)
            co_return;
        try {
            // The strong reference taken above keeps the player alive while the file loads.
            auto sound = co_await player->loadAudio(assets3d::Audio3DAssetsSmall::winScreenSfx(),
                                                    platform::QFAudioGroupCategory::sfx);
            // Once the sound is loaded the task no longer needs the player and lets go of it, so
            // this reference does not prolong the player's life while the jingle plays.
            player.reset();
            co_await sound->play(0.0);
        } catch (const std::exception& error) {
            // The error ends here, so a failed load or playback costs the page only its sound.
            platform::logGameMessage(std::string("[REVERSI] - the win jingle cannot be played: ") + error.what(),
                                     platform::SessionType::reversi);
        }
    });
}

View scoreBlock(const ReversiWinScreenContent& content, const ReversiWinSummary& summary) {
    const auto results = playerResults(content);
    // Padding comes before the frame: the 56-wide column less 10 on each side leaves a circle of
    // 36, centred over its score.
    auto disc = [](host::Rgba color) { return Circle().fill(color).padding(10).frame(columnWidth, columnWidth); };
    View discs = HStack(VerticalAlignment::center, 0,
                        {Spacer(), disc(host::Rgba::black()), disc(host::Rgba::white())});
    View body = ui::TableBody::initFromResults({content.scoreString}, results, columnWidth, 45).body();
    // The highlight overlays the inner stack only, so it covers the discs and the score row but
    // not the header. Offset 0 stands for white, the last column, and 1 for black, so offsets
    // count from the end of the row; a shared columnWidth keeps them in step with the table.
    return VStack(HorizontalAlignment::center, 0,
                  {ui::TableHeader(results, columnWidth), Spacer(0).frame(std::nullopt, 5),
                   VStack(HorizontalAlignment::center, 0, {discs, body})
                       .overlay(ui::ColumnHighlight(summary.columnOffset(), columnWidth))});
}

} // namespace

// Maps an occupant to its display colour: a bot by its own colour, an empty seat by the noPlayer
// colour, and everyone else by the colour in their player data. A new kind of occupant without
// `playerData` fails to compile here until it gets a branch of its own.
host::Rgba occupantColor(const platform::PlayerSlotOccupant& occupant) {
    const platform::OccupantColor color = std::visit(
        [](const auto& o) -> platform::OccupantColor {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, platform::PlayerSlotOccupant::Ai>)
                return platform::OccupantColor::ai(o.color);
            else if constexpr (std::is_same_v<T, platform::PlayerSlotOccupant::None>)
                return platform::OccupantColor::player(platform::PlayerColor::noPlayer);
            else
                return platform::OccupantColor::player(o.playerData.color);
        },
        occupant.value);
    return host::Rgba::hex(platform::color(color).rgb);
}

// A named picture or symbol as it is; a photo (not drawn by this page yet) and a player asking
// the game service show the stand-in symbol.
Image occupantImage(const platform::PlayerSlotOccupant& occupant) {
    // Starts from the default icon, so a source that matches neither case below keeps it.
    platform::PlayerIconImage image = platform::defaultPlayerIcon();
    const platform::PlayerIconSource source = occupant.icon();
    if (const auto* fixed = std::get_if<platform::PlayerIconSource::Fixed>(&source.value))
        image = fixed->image;
    else if (const auto* data = std::get_if<platform::PlayerIconSource::FromIconData>(&source.value))
        image = platform::image(data->icon);
    // From here the kind of picture decides: an asset is loaded by name and a symbol is drawn as
    // such. Other kinds fall through to the default icon's symbol, or to "person.fill" if the
    // default is not a symbol itself.
    if (const auto* asset = std::get_if<platform::PlayerIconImage::Asset>(&image.value))
        return ui::ImageAsset{asset->name}.image();
    if (const auto* symbol = std::get_if<platform::PlayerIconImage::Symbol>(&image.value))
        return Image::symbol(symbol->name);
    const auto* fallback = std::get_if<platform::PlayerIconImage::Symbol>(&platform::defaultPlayerIcon().value);
    return Image::symbol(fallback ? fallback->name : "person.fill");
}

View ReversiWinScreenUi(ReversiWinScreenContent content) {
    // The content is captured by value, since the component's body runs after this function has
    // returned; the summary is worked out again on each build.
    return Component("ReversiWinScreenUi", [content](Context& ctx) {
        const ReversiWinSummary summary = ReversiWinSummary::make(content.players, content.stats);
        // The environment finds objects by type and returns them untyped, so the cast relies on
        // the object having been stored under this same type. A null result stays null through the
        // cast, and playWinJingle then does nothing.
        auto audio = std::static_pointer_cast<platform::AudioEnginePlayer>(
            ctx.environment().object(typeid(platform::AudioEnginePlayer)));
        // Both buttons share this builder and differ in label, style, icon, action and identifier.
        auto button = [](const char* key, ui::EmberwickButtonStyle::Style style, const ui::ImageAsset& icon,
                         std::function<void()> action, const char* id) {
            return buttonStyle(Button(ui::QFText(platform::QFString::localized(key)), std::move(action)),
                               ui::EmberwickButtonStyle(style, View(icon.image()), std::nullopt,
                                                        ui::EmberwickButtonStyle::Weight::thin))
                .accessibilityIdentifier(id);
        };
        View column = VStack(HorizontalAlignment::center, 20,
                             {outcomeOf(summary).header().padding(-15), scoreBlock(content, summary),
                              button("Menu.Pause.RestartButtonLabel", ui::EmberwickButtonStyle::Style::secondary,
                                     ui::UIAssets::RoundButtons::reset, content.didPressRestart, "reversi.win.restart"),
                              button("Menu.Pause.BackToHome", ui::EmberwickButtonStyle::Style::destructive,
                                     ui::UIAssets::RoundButtons::home, content.didPressQuit, "reversi.win.home")});
        return ui::ClearPanel(column)
            .background(ui::WinScreenAnimation())
            .onAppear([audio] { playWinJingle(audio); })
            .accessibilityIdentifier("reversi.win");
    });
}

} // namespace reversi
