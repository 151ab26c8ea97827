/*
 * Turns a player's photo file into small icon data and shows a waiting screen until that is done.
 * The view's first task awaits loadIconData, which gets the file's path from the service and hands
 * iconDataFromPhotoFile to a worker. There the file is read, decoded by its format and sampled
 * down to RGB before it is encoded. The result goes into the view's state, and once that is filled
 * the view builds its content instead of the waiting screen. A missing or unreadable photo travels
 * the same way as empty icon data.
 */
#include "uicomponents/menus/WaitForIconDataView.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/async/Cancellation.hpp"
#include "host/async/Sleep.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/image/Jpeg.hpp"
#include "host/ui/Animation.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/contract/PlayerIcon.hpp"
#include "platform/foundation/Logging.hpp"
#include "uicomponents/MenuCards.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

namespace ui {

using namespace host::ui;

namespace {

// Photos larger than this are not read at all.
constexpr std::uintmax_t maxPhotoFileBytes = 8 * 1024 * 1024;

std::optional<std::vector<std::uint8_t>> readAll(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // Checking the size first keeps a huge file out of memory; exactly 8 MiB still passes. The
    // error code takes the place of an exception when the file is missing.
    if (error || size == 0 || size > maxPhotoFileBytes)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has failbit set without eofbit, so it gives nothing rather
    // than an empty vector.
    if (!in.good() && !in.eof())
        return std::nullopt;
    return bytes;
}

// The picture as RGB pixels at most `iconSide` a side (each target pixel samples its source).
template <typename PixelAt> host::Bitmap shrunk(int width, int height, PixelAt pixelAt) {
    // The cap at 1.0 keeps small pictures at their own size. A 384 x 192 picture gets the scale 96
    // / 384 = 0.25 and becomes 96 x 48.
    const double scale = std::min(1.0, static_cast<double>(iconSide) / std::max(width, height));
    host::Bitmap bitmap;
    // A very thin picture would round down to no pixels: at 1000 x 4 the scale is 0.096 and the
    // height 0.384, which the lower bound lifts to 1.
    bitmap.width = std::max(1, static_cast<int>(width * scale));
    bitmap.height = std::max(1, static_cast<int>(height * scale));
    bitmap.channels = 3;
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * 3);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Half a pixel is added to sample at the target pixel's centre: at scale 0.25, x = 0
            // reads source column 2. The clamp matters when a side was lifted to 1: in the 1000 x
            // 4 picture 0.5 / 0.096 gives row 5, held to the last row, 3.
            const int sx = std::min(width - 1, static_cast<int>((x + 0.5) / scale));
            const int sy = std::min(height - 1, static_cast<int>((y + 0.5) / scale));
            const auto rgb = pixelAt(sx, sy);
            std::copy(rgb.begin(), rgb.end(),
                      bitmap.pixels.begin() + (static_cast<std::size_t>(y) * bitmap.width + x) * 3);
        }
    }
    return bitmap;
}

// The format is told by the first bytes, not by the file's name. PNG pictures are loaded again
// from `file`, while JPEG ones are decoded from `bytes`.
std::optional<host::Bitmap> decodePhoto(const std::filesystem::path& file,
                                        const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t pngSignature[] = {0x89, 'P', 'N', 'G'};
    if (bytes.size() >= 4 && std::equal(std::begin(pngSignature), std::end(pngSignature), bytes.begin())) {
        const auto surface = host::ImageSurface::loadPng(file);
        if (!surface || !surface->isValid())
            return std::nullopt;
        return shrunk(surface->width(), surface->height(), [&](int x, int y) {
            const host::Rgba c = surface->pixel(x, y);
            // Transparent parts of the picture stand on white.
            auto channel = [&](float v) {
                // Black at alpha 0.5 becomes 0 * 0.5 + 0.5 = 0.5, stored as 128; a fully
                // transparent pixel becomes 255 whatever its colour.
                return static_cast<std::uint8_t>(std::lround((v * c.a + (1.0f - c.a)) * 255.0f));
            };
            return std::array<std::uint8_t, 3>{channel(c.r), channel(c.g), channel(c.b)};
        });
    }
    // Whatever lacks the PNG signature is tried as a JPEG, so other formats are turned down by the
    // decoder.
    host::JpegLimits limits;
    limits.maxBytes = maxPhotoFileBytes;
    limits.maxWidth = limits.maxHeight = 8192;
    const auto decoded = host::decodeJpeg(bytes, limits);
    if (!decoded || !decoded->isValid())
        return std::nullopt;
    return shrunk(decoded->width, decoded->height, [&](int x, int y) {
        // Pixels lie row by row with their channels side by side: at width 200 with 3 channels,
        // pixel (10, 2) starts at (2 * 200 + 10) * 3 = 1230.
        const std::size_t at = (static_cast<std::size_t>(y) * decoded->width + x) * decoded->channels;
        // A grey picture has one value per pixel, repeated here because the bitmap is always built
        // with three channels.
        if (decoded->channels == 1)
            return std::array<std::uint8_t, 3>{decoded->pixels[at], decoded->pixels[at], decoded->pixels[at]};
        return std::array<std::uint8_t, 3>{decoded->pixels[at], decoded->pixels[at + 1],
                                           decoded->pixels[at + 2]};
    });
}

} // namespace

platform::GameCenterIconData iconDataFromPhotoFile(const std::filesystem::path& file) {
    const auto bytes = readAll(file);
    // A file that readAll turns down gives empty data without a log line; only bytes that fail to
    // decode are logged.
    if (!bytes)
        return {};
    const auto bitmap = decodePhoto(file, *bytes);
    if (!bitmap) {
        platform::loggerFor(platform::LogCategory::ui)
            .info("the player's photo is not a PNG or JPEG picture we can read");
        return {};
    }
    return {platform::jpegIconData(*bitmap)};
}

host::Task<platform::GameCenterIconData> loadIconData(std::shared_ptr<host::GameService> service,
                                                      host::GameServicePlayer player) {
    std::optional<std::filesystem::path> file;
    if (service)
        file = service->photoFile(player);
    // Without a service or a photo file the task finishes here and no worker is used.
    if (!file)
        co_return platform::GameCenterIconData{};
    // Named before the await: temporaries inside an awaited expression are not safe here.
    const std::string path = file->string();
    const auto job = [path] {
        return iconDataFromPhotoFile(path);
    };
    platform::GameCenterIconData data = co_await host::runOnWorker(job);
    co_return data;
}

View WaitForIconDataView(std::shared_ptr<host::GameService> service, host::GameServicePlayer player,
                         std::function<View(const platform::GameCenterIconData&)> content) {
    return Component("WaitForIconDataView", [service, player, content](Context& ctx) {
        // Nothing here means still loading, while empty icon data means loaded without a photo;
        // the two must stay apart, or a player without a photo would wait forever.
        auto loaded = ctx.state(std::optional<platform::GameCenterIconData>());
        auto text = ctx.state(std::string());
        if (*loaded)
            return content(**loaded);
        const host::Rgba card{0.443f, 0.353f, 0.302f, 1.0f};
        auto shade = [&](float grey) {
            return host::Rgba{card.r * grey, card.g * grey, card.b * grey, 1.0f};
        };
        View backdrop =
            VStack(HorizontalAlignment::center,
                   {Spacer(0).frame(std::nullopt, 18).layoutPriority(1),
                    ZStack({MenuCardShape().fill(LinearGradientStyle{
                               host::evenStops({shade(1.0f), shade(0.64f), shade(0.58f), shade(0.33f)}),
                               UnitPoint::top(), UnitPoint::bottom()})})
                        .shadow(host::Rgba::black(0.33f), 4)})
                .frame(unboundedFrame());
        // The text is part of the screen even while it is empty, because both tasks are attached
        // to it.
        View waiting = textStyle(Text(*text), TextStyle::loading)
                           .accessibilityIdentifier("iconwait.text")
                           .task([service, player, loaded]() -> host::Task<void> {
                               platform::GameCenterIconData data = co_await loadIconData(service, player);
                               loaded.set(std::move(data));
                           })
                           .task([text]() -> host::Task<void> {
                               // The loading word waits a second in a task of its own, so it does
                               // not hold up the photo. A cancelled task leaves before touching
                               // the text.
                               co_await host::trySleepFor(1.0);
                               if (host::isCancelled())
                                   co_return;
                               withAnimation(Animation::easeInOut(0.35),
                                             [&] { text.set(loc::QFString::Menu::Loading().description()); });
                           });
        return ZStack({backdrop, waiting}).accessibilityIdentifier("iconwait");
    });
}

} // namespace ui
