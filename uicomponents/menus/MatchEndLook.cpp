/*
 * Gives the end-of-match screens a seat's colour, picture and headline, and plays the win jingle.
 * winOutcome joins winTitle, occupantColor and occupantImage into one value, with readyImage
 * wrapping the picture in the asynchronous form. playerPhoto stands apart and converts decoded
 * icon bytes to an RGBA picture. winJingle picks the sound and decides whether playJingle runs
 * inside the caller's task or on its own.
 */
#include "uicomponents/menus/MatchEndLook.hpp"

#include "core3dassets/Audio3DAssetsSmall/Audio3DAssetsSmall.hpp"
#include "host/async/Spawn.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/foundation/Logging.hpp"
#include "uicomponents/UIAssets.hpp"

#include "host/graphics/ImageSurface.hpp"
#include "host/scene/TextureResource.hpp"

namespace ui {

host::Rgba occupantColor(const platform::PlayerSlotOccupant& occupant) {
    // Bots carry their colour directly and an empty seat has none to read. Each remaining kind
    // must have playerData.color, so a new kind of occupant without it fails to compile here.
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

platform::QFString winTitle(const platform::PlayerSlotOccupant& winner) {
    // Only the local player gets the solo title; another person or a bot is named.
    if (std::holds_alternative<platform::PlayerSlotOccupant::LocalPlayer>(winner.value))
        return loc::QFString::Result::WinSoloTitleText();
    return loc::QFString::Result::WinOtherTitleText(winner.displayName().description());
}

MatchOutcome winOutcome(const platform::PlayerSlotOccupant& winner) {
    return {MatchOutcome::win{winTitle(winner).description(), occupantColor(winner),
                              readyImage(occupantImage(winner))}};
}

host::ui::Image occupantImage(const platform::PlayerSlotOccupant& occupant) {
    // The default icon stays in place for a source that is neither fixed nor made from icon data.
    platform::PlayerIconImage image = platform::defaultPlayerIcon();
    const platform::PlayerIconSource source = occupant.icon();
    if (const auto* fixed = std::get_if<platform::PlayerIconSource::Fixed>(&source.value))
        image = fixed->image;
    else if (const auto* data = std::get_if<platform::PlayerIconSource::FromIconData>(&source.value))
        image = platform::image(data->icon);
    if (const auto* asset = std::get_if<platform::PlayerIconImage::Asset>(&image.value))
        return ImageAsset{asset->name}.image();
    if (const auto* symbol = std::get_if<platform::PlayerIconImage::Symbol>(&image.value))
        return host::ui::Image::symbol(symbol->name);
    // Reached when the picture is neither an asset nor a symbol, such as a photo. The default
    // icon's symbol replaces it, and the literal name serves only if the default is not a symbol
    // itself.
    const auto* fallback =
        std::get_if<platform::PlayerIconImage::Symbol>(&platform::defaultPlayerIcon().value);
    return host::ui::Image::symbol(fallback ? fallback->name : "person.fill");
}

std::optional<host::ui::Image> playerPhoto(const platform::GameCenterIconData& icon) {
    const platform::PlayerIconImage image = platform::image(icon);
    const auto* photo = std::get_if<platform::PlayerIconImage::Photo>(&image.value);
    if (!photo)
        return std::nullopt;
    const host::Bitmap& bitmap = photo->bitmap;
    host::RgbaBitmap rgba;
    rgba.width = bitmap.width;
    rgba.height = bitmap.height;
    // Four bytes a pixel; the cast comes first so that the product is computed in std::size_t and
    // not in int.
    rgba.pixels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
    // The bound leaves out an incomplete last pixel: with 3 channels and 10 bytes, pixels at 0, 3
    // and 6 are copied and the byte at 9 is dropped.
    for (std::size_t i = 0; i + bitmap.channels <= bitmap.pixels.size();
         i += static_cast<std::size_t>(bitmap.channels)) {
        const std::uint8_t* p = &bitmap.pixels[i];
        // A single channel is repeated for red, green and blue, and alpha is read only from four
        // channels: grey 90 becomes 90, 90, 90, 255.
        const bool grey = bitmap.channels == 1;
        rgba.pixels.insert(rgba.pixels.end(), {p[0], grey ? p[0] : p[1], grey ? p[0] : p[2],
                                               bitmap.channels == 4 ? p[3] : std::uint8_t{255}});
    }
    // A result that fails the check gives the same answer as an icon without a photo, so callers
    // have one empty case to handle.
    if (!rgba.isValid())
        return std::nullopt;
    return host::ui::Image::bitmap(host::ImageSurface::fromRgba(rgba));
}

AsyncImageView readyImage(host::ui::Image image) {
    return AsyncImageView{[image]() -> host::Task<host::ui::Image> {
        co_return image;
    }};
}

namespace {

// Parameters are taken by value so that the coroutine's frame owns them; a spawned run can go on
// after winJingle has returned.
host::Task<void> playJingle(std::weak_ptr<platform::AudioEnginePlayer> audio, platform::SessionType game,
                            platform::QFAudioAsset sound) {
    auto player = audio.lock();
    // With the player already gone there is nothing to play, and this ends without a log entry.
    if (!player)
        co_return;
    // A jingle that cannot be loaded or played is told in the log; the page goes on without it.
    std::shared_ptr<platform::AudioEngineSound> loaded;
    try {
        loaded = co_await player->loadAudio(sound, platform::QFAudioGroupCategory::sfx);
    } catch (const std::exception& error) {
        platform::logGameMessage(std::string("failed to load win jingle asset: ") + error.what(), game);
        co_return;
    }
    // Gives up this task's hold on the player before the wait, so that the jingle's length does
    // not prolong it; the loaded sound is held separately.
    player.reset();
    try {
        // Cancelled, the sound stops without a fade.
        co_await loaded->play(0.0);
    } catch (const std::exception& error) {
        platform::logGameMessage(std::string("the win jingle cannot be played: ") + error.what(), game);
    }
}

} // namespace

host::Task<void> winJingle(std::weak_ptr<platform::AudioEnginePlayer> audio, platform::SessionType game,
                           std::optional<platform::QFAudioAsset> jingle, WinJingleLifetime lifetime) {
    const platform::QFAudioAsset sound = jingle ? *jingle : assets3d::Audio3DAssetsSmall::winScreenSfx();
    // Awaiting keeps the jingle within the caller's task, so cancelling that task reaches the
    // playing sound. The return keeps the spawn below from starting a second one. In the other
    // case winJingle finishes right after the spawn, not when the sound ends.
    if (lifetime == WinJingleLifetime::endsWithThePage) {
        co_await playJingle(std::move(audio), game, sound);
        co_return;
    }
    // Not a child of the page's task: the page going does not cancel it.
    host::spawn([audio, game, sound] { return playJingle(audio, game, sound); });
}

} // namespace ui
