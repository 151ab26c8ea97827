/*
 * Resolves picture names to images and bitmaps in the catalogue, and logs resources that can't be
 * found. The image and bitmap calls build the same "bundle/name" key. The bundle look-ups beside
 * them serve only the log: their result is dropped, and the catalogue is asked in either case.
 * What has been looked up is kept in function-local statics for the life of the process.
 */
#include "uicomponents/UIAssets.hpp"

#include "platform/foundation/Logging.hpp"

#include <mutex>
#include <set>
#include <string>

namespace ui {
namespace {
// For the kit's back button this gives "UIComponents_UIComponents.bundle/RoundButtons/Back".
std::string catalogName(std::string_view bundle, std::string_view name) {
    return std::string(bundle) + "/" + std::string(name);
}

// A game's bundle is looked up once; one that is missing is a broken build of our own
// resources, told once ("unable to find bundle named Yacht_Yacht"), and its pictures draw as
// nothing.
void lookUpOnce(std::string_view bundle) {
    // The set is shared by all threads, hence the lock. It stores its own strings, so it doesn't
    // depend on how long the caller's view lives.
    static std::mutex mutex;
    static std::set<std::string, std::less<>> seen;
    const std::lock_guard lock(mutex);
    // The insert comes first: a name seen before returns at once, without another look-up, whether
    // or not its bundle was found.
    if (!seen.insert(std::string(bundle)).second || host::ResourceBundle::named(bundle))
        return;
    std::string name(bundle);
    // Cuts the ending for the message: "Yacht_Yacht.bundle" has 18 characters, less 7 leaves
    // "Yacht_Yacht".
    if (name.ends_with(".bundle"))
        name.resize(name.size() - std::string_view(".bundle").size());
    platform::logMessage("unable to find bundle named " + name, platform::LogCategory::guruMeditation);
}

} // namespace

const std::optional<host::ResourceBundle>& BundleToken::bundle() {
    // A function-local static: made once, also when several threads ask at the same time.
    static const std::optional<host::ResourceBundle> found = [] {
        auto kit = host::ResourceBundle::named(uiComponentsBundleName);
        if (!kit)
            platform::logMessage("unable to find bundle named UIComponents_UIComponents",
                                 platform::LogCategory::guruMeditation);
        return kit;
    }();
    return found;
}

// The kit's own bundle goes through BundleToken, which has its own message and its own once-only
// guard.
host::ui::Image ImageAsset::image() const {
    if (bundle == uiComponentsBundleName)
        (void)BundleToken::bundle();
    else
        lookUpOnce(bundle);
    return host::ui::Image::named(catalogName(bundle, name));
}

host::ui::Image ImageAsset::imageWithLabel(const platform::QFString&) const {
    return image();
}

host::ui::Image ImageAsset::decorativeImage() const {
    return image();
}

std::optional<host::ui::CatalogImage> ImageAsset::bitmap() const {
    if (bundle == uiComponentsBundleName)
        (void)BundleToken::bundle();
    return host::ui::ImageCatalog::image(catalogName(bundle, name));
}

host::ui::CatalogImage ImageAsset::requiredBitmap() const {
    // Moves the bitmap out of the optional. Unlike the bundle messages, the one below is logged on
    // each call that finds nothing.
    if (auto found = bitmap())
        return *std::move(found);
    platform::logMessage("Unable to load image asset named " + std::string(name) + ".",
                         platform::LogCategory::guruMeditation);
    return {};
}

namespace UIAssets {
// Built on the first call; the reference stays valid afterwards. The list is kept by hand, so a
// new constant in the header must be added here too, at its place in the order.
const std::vector<ImageAsset>& all() {
    static const std::vector<ImageAsset> assets = {
        dailyChallengesCoverImage,
        Icons::ai,
        Icons::aiBlue,
        Icons::aiRed,
        Icons::aiYellow,
        Icons::daily,
        Icons::gameNameFrameL,
        Icons::gameNameFrameR,
        Icons::playden,
        Icons::hamburger,
        Icons::home,
        Icons::lines,
        Logos::playden,
        Logos::quillfen,
        Logos::quillfenFull,
        RoundButtons::back,
        RoundButtons::bearOff,
        RoundButtons::daily,
        RoundButtons::facebook,
        RoundButtons::forfeit,
        RoundButtons::hint,
        RoundButtons::home,
        RoundButtons::leaderboard,
        RoundButtons::mail,
        RoundButtons::menu,
        RoundButtons::more,
        RoundButtons::newGame,
        RoundButtons::reset,
        RoundButtons::rules,
        RoundButtons::seat,
        RoundButtons::seatBlack,
        RoundButtons::seatWhite,
        RoundButtons::settings,
        RoundButtons::share,
        RoundButtons::stats,
        RoundButtons::undo,
        Winscreen::winscreen0Back,
        Winscreen::winscreen1Ring,
        Winscreen::winscreen2Circle,
        Winscreen::winscreen3Diamond,
        Winscreen::winscreen4Crown,
    };
    return assets;
}
} // namespace UIAssets

} // namespace ui
