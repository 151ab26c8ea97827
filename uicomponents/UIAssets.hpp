#pragma once

#include "host/ui/Image.hpp"
#include "host/ui/View.hpp"
#include "host/storage/ResourceBundle.hpp"
#include "platform/foundation/QFString.hpp"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {

// The name of the kit's resource bundle inside the resources folder.
inline constexpr std::string_view uiComponentsBundleName = "UIComponents_UIComponents.bundle";

// Finds the kit's own resource bundle, once, on the first use of any of the kit's pictures, and
// keeps it for the life of the process (safe from any thread). A build without it is logged
// ("unable to find bundle named UIComponents_UIComponents") and draws the kit's pictures as
// nothing: the program goes on.
struct BundleToken {
    static const std::optional<host::ResourceBundle>& bundle();
};

// One picture of an image catalogue, by its name there ("RoundButtons/Back"): the kit's own, or
// a module's bundle of its own.
struct ImageAsset {
    std::string_view name;
    std::string_view bundle = uiComponentsBundleName;

    // The picture from its bundle (drawn as nothing, and logged once, when missing).
    host::ui::Image image() const;
    // The picture with a label that names it, and one that only decorates. The desktop has no
    // screen reader to read a label to: both draw as `image()` does.
    host::ui::Image imageWithLabel(const platform::QFString& label) const;
    host::ui::Image decorativeImage() const;
    // The bitmap itself, or nothing when the bundle lacks it.
    std::optional<host::ui::CatalogImage> bitmap() const;
    // The bitmap a build always holds. One missing is a fault of the build: it is logged
    // ("Unable to load image asset named <name>.") and an empty bitmap stands in, so that a
    // match on the table goes on.
    host::ui::CatalogImage requiredBitmap() const;
    bool operator==(const ImageAsset&) const = default;
};

// The pictures every game's bundle holds by the same names: the game's icon, its box in the game
// list, and the main menu's three covers (the menu itself, its play-against-the-computer page and
// its play-together page).
struct GameMenuPictures {
    std::string_view bundle;

    constexpr ImageAsset icon() const { return {"Icon", bundle}; }
    constexpr ImageAsset gameBox() const { return {"GameBox", bundle}; }
    constexpr ImageAsset menuCover() const { return {"CoverImages/CoverImage1", bundle}; }
    constexpr ImageAsset singleplayerCover() const { return {"CoverImages/CoverImage2", bundle}; }
    constexpr ImageAsset multiplayerCover() const { return {"CoverImages/CoverImage3", bundle}; }
    // The five, for the tool that draws them and the test that finds them.
    std::vector<ImageAsset> all() const {
        return {icon(), gameBox(), menuCover(), singleplayerCover(), multiplayerCover()};
    }
};

// The main menu's four pictures of a game, as the main menu asks for them: a game's main menu type
// derives from it with its menu pictures (`struct ChessMainMenu : ui::MainMenuPictures<ChessAssets::menu>`).
template <const GameMenuPictures& Pictures> struct MainMenuPictures {
    // By the title.
    static host::ui::View titleImage() { return Pictures.icon().image().resizable(); }
    static host::ui::View coverImage() { return Pictures.menuCover().image().resizable(); }
    // The heads of the play-against-the-computer and play-together pages.
    static host::ui::View singleplayerCoverImage() {
        return Pictures.singleplayerCover().image().resizable();
    }
    static host::ui::View multiplayerCoverImage() { return Pictures.multiplayerCover().image().resizable(); }
};

// The kit's pictures, one constant per image of its catalogue.
namespace UIAssets {
inline constexpr ImageAsset dailyChallengesCoverImage{"DailyChallengesCoverImage"};

namespace Icons {
inline constexpr ImageAsset ai{"Icons/AI"};
inline constexpr ImageAsset aiBlue{"Icons/AI_Blue"};
inline constexpr ImageAsset aiRed{"Icons/AI_Red"};
inline constexpr ImageAsset aiYellow{"Icons/AI_Yellow"};
inline constexpr ImageAsset daily{"Icons/Daily"};
inline constexpr ImageAsset gameNameFrameL{"Icons/GameNameFrame_L"};
inline constexpr ImageAsset gameNameFrameR{"Icons/GameNameFrame_R"};
inline constexpr ImageAsset playden{"Icons/Playden"};
inline constexpr ImageAsset hamburger{"Icons/Hamburger"};
inline constexpr ImageAsset home{"Icons/Home"};
inline constexpr ImageAsset lines{"Icons/Lines"};
} // namespace Icons

namespace Logos {
inline constexpr ImageAsset playden{"Logos/Playden"};
inline constexpr ImageAsset quillfen{"Logos/Quillfen"};
inline constexpr ImageAsset quillfenFull{"Logos/QuillfenFull"};
} // namespace Logos

namespace RoundButtons {
inline constexpr ImageAsset back{"RoundButtons/Back"};
inline constexpr ImageAsset bearOff{"RoundButtons/BearOff"};
inline constexpr ImageAsset daily{"RoundButtons/Daily"};
inline constexpr ImageAsset facebook{"RoundButtons/Facebook"};
inline constexpr ImageAsset forfeit{"RoundButtons/Forfeit"};
inline constexpr ImageAsset hint{"RoundButtons/Hint"};
inline constexpr ImageAsset home{"RoundButtons/Home"};
inline constexpr ImageAsset leaderboard{"RoundButtons/Leaderboard"};
inline constexpr ImageAsset mail{"RoundButtons/Mail"};
inline constexpr ImageAsset menu{"RoundButtons/Menu"};
inline constexpr ImageAsset more{"RoundButtons/More"};
inline constexpr ImageAsset newGame{"RoundButtons/New"};
inline constexpr ImageAsset reset{"RoundButtons/Reset"};
inline constexpr ImageAsset rules{"RoundButtons/Rules"};
inline constexpr ImageAsset seat{"RoundButtons/Seat"};
inline constexpr ImageAsset seatBlack{"RoundButtons/SeatBlack"};
inline constexpr ImageAsset seatWhite{"RoundButtons/SeatWhite"};
inline constexpr ImageAsset settings{"RoundButtons/Settings"};
inline constexpr ImageAsset share{"RoundButtons/Share"};
inline constexpr ImageAsset stats{"RoundButtons/Stats"};
inline constexpr ImageAsset undo{"RoundButtons/Undo"};
} // namespace RoundButtons

namespace Winscreen {
inline constexpr ImageAsset winscreen0Back{"Winscreen/Winscreen_0Back"};
inline constexpr ImageAsset winscreen1Ring{"Winscreen/Winscreen_1Ring"};
inline constexpr ImageAsset winscreen2Circle{"Winscreen/Winscreen_2Circle"};
inline constexpr ImageAsset winscreen3Diamond{"Winscreen/Winscreen_3Diamond"};
inline constexpr ImageAsset winscreen4Crown{"Winscreen/Winscreen_4Crown"};
} // namespace Winscreen

// Every constant above, in catalogue order (the image tool draws each of them).
const std::vector<ImageAsset>& all();
} // namespace UIAssets

} // namespace ui

// Pictures key maps by their name and bundle.
template <> struct std::hash<ui::ImageAsset> {
    std::size_t operator()(const ui::ImageAsset& asset) const noexcept {
        const std::size_t name = std::hash<std::string_view>{}(asset.name);
        return name ^ (std::hash<std::string_view>{}(asset.bundle) + 0x9e3779b97f4a7c15ull + (name << 6) +
                       (name >> 2));
    }
};
