/*
 * Builds the demonstration pages for the interface kit by calling its components with fixed sample
 * data. kitPages calls one builder per page, and cardNavigation twice, and pairs each returned
 * view with a page name and a size. The builders share a few small helpers: a green backdrop, a
 * padded frame on top of it, a localized string lookup and a way to draw a button frozen in a
 * chosen state. Nothing on a page keeps state: bindings answer a constant and drop writes, and
 * button actions are empty, so a page does not change through its controls.
 */
#include "tools/uigallery/KitGallery.hpp"

#include "host/storage/ResourceBundle.hpp"
#include "uicomponents/AdaptiveLayout.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Controls.hpp"
#include "uicomponents/MarkdownView.hpp"
#include "uicomponents/MenuCards.hpp"
#include "uicomponents/Pickers.hpp"
#include "uicomponents/PlayerBadge.hpp"
#include "uicomponents/WinScreen.hpp"
#include "uicomponents/CardNavigation.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/ScoreTables.hpp"
#include "uicomponents/StatsViews.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"

namespace tools::uigallery {

using namespace host::ui;
using host::Rgba;
using platform::QFString;

namespace {

// Wording that should follow the language goes through here. Sample names, numbers and style names
// are plain literals or verbatim strings instead, so they read the same in every language.
QFString key(const char* k) {
    return QFString::localized(k);
}

// The backdrop beneath every page. Its end radius of 900 exceeds the distance from centre to
// corner on the largest page: 1280 by 560 gives about 699, so the blend stops roughly three
// quarters of the way to the dark stop and no hard edge shows.
View table() {
    return RadialGradientView(
        {host::evenStops({Rgba::hex(0x2F5E3A), Rgba::hex(0x12261A)}), UnitPoint::center(), 0, 900});
}

// The backdrop comes first in the stack so that it lies behind the content. Pages that place a
// panel or set their own padding build the same stack by hand instead of calling this.
View onTable(View content) {
    return ZStack({table(), content.padding(24)});
}

// A button drawn by a style in a fixed state, without the press tracking of a real button.
View styled(const ButtonStyle& style, View label, bool pressed, bool enabled) {
    // The style is called directly as a function, so there is no action and no input handling, and
    // a pressed or disabled look can be held still. The three trailing flags stay false for every
    // button drawn this way.
    return style(ButtonConfiguration{std::move(label), pressed, enabled, false, false, false});
}

// Shows the same localized phrase once per text style, so that the rows differ only in style. Each
// row carries the style's name in a plain system font.
View textStyles() {
    using ui::TextStyle;
    // The order here is the order on the page, and the position also decides the column, so
    // inserting an entry shifts the ones after it.
    std::vector<std::pair<const char*, TextStyle>> styles = {
        {"title", TextStyle::title},
        {"boxTitle", TextStyle::boxTitle},
        {"boxDescription", TextStyle::boxDescription},
        {"subtitle", TextStyle::subtitle},
        {"body", TextStyle::body},
        {"bodyLight", TextStyle::bodyLight},
        {"back", TextStyle::back},
        {"caption", TextStyle::caption},
        {"tableCell", TextStyle::tableCell},
        {"tableLabel", TextStyle::tableLabel},
        {"h1", TextStyle::h1},
        {"h2", TextStyle::h2},
        {"h3", TextStyle::h3},
        {"loading", TextStyle::loading},
        {"statsTitle", TextStyle::statsTitle},
        {"statsSubtitle", TextStyle::statsSubtitle},
        {"scoreTitle", TextStyle::scoreTitle},
        {"scoreLabel", TextStyle::scoreLabel},
    };
    std::vector<View> left, right;
    for (std::size_t i = 0; i < styles.size(); ++i) {
        // The samples differ in size, so name and sample share a first baseline rather than a
        // centre. The fixed width of 110 for the name makes the samples of a column start at the
        // same x.
        View row = HStack(VerticalAlignment::firstTextBaseline,
                          {Text(styles[i].first)
                               .font(host::Font::system(13))
                               .foregroundColor(Rgba::white(0.6f))
                               .frame(110, std::nullopt, Alignment::leading()),
                           ui::textStyle(ui::QFText(key("Menu.Settings.Title")), styles[i].second)});
        (i < 9 ? left : right).push_back(row);
    }
    return onTable(HStack(
        VerticalAlignment::top, 40,
        {VStack(HorizontalAlignment::leading, 14, left), VStack(HorizontalAlignment::leading, 14, right)}));
}

// Three rows: the three standard styles in each state, then three custom variants, then a long
// label beside the toggles.
View buttons() {
    using ui::EmberwickButtonStyle;
    auto label = [] {
        return ui::QFText(key("Menu.StartGame"));
    };
    // Stacks one style in three states from top to bottom: normal, pressed, disabled. The disabled
    // one is also unpressed, so each lower sample differs from the top one in a single flag.
    auto column = [&](const EmberwickButtonStyle& style) {
        return VStack(HorizontalAlignment::center, 18,
                      {styled(style, label(), false, true), styled(style, label(), true, true),
                       styled(style, label(), false, false)});
    };
    // Takes its colour from the primary style rather than repeating a value, so this sample
    // follows the kit when that colour changes.
    EmberwickButtonStyle withIcon =
        EmberwickButtonStyle::initColor(EmberwickButtonStyle::colorOf(EmberwickButtonStyle::Style::primary),
                                        View(Image::symbol("house.fill").font(host::Font::system(26))));
    EmberwickButtonStyle withBox = EmberwickButtonStyle::initColor(Rgba::hex(0x35837B), std::nullopt, true);
    // Combines an icon with the thin weight; the flag that withBox turns on is false here.
    EmberwickButtonStyle withBoth = EmberwickButtonStyle::initColor(
        Rgba::hex(0x442F66), View(Image::symbol("star.fill").font(host::Font::system(24))), false,
        EmberwickButtonStyle::Weight::thin);
    // A long instruction text, held to a width of 360 below, to show how a button copes with a
    // label that does not fit like the short ones.
    View longLabel = ui::QFText(key("Menu.Settings.Notifications.AllowNotificationsInstructions"));
    // The getter answers a constant and the setter ignores its argument, so the toggle keeps its
    // position even if the control writes to it. One binding per position lets both appear
    // together.
    Binding<bool> isOn = Binding<bool>::custom([] { return true; }, [](const bool&) {});
    Binding<bool> isOff = Binding<bool>::custom([] { return false; }, [](const bool&) {});
    View toggles =
        VStack(
            HorizontalAlignment::leading, 6,
            {ui::emberwickToggleStyle(
                 {ui::textStyle(ui::QFText(key("Menu.Settings.Emojis.On")), ui::TextStyle::body), isOn}),
             ui::emberwickToggleStyle(
                 {ui::textStyle(ui::QFText(key("Menu.Settings.Emojis.Off")), ui::TextStyle::body), isOff})})
            .foregroundColor(Rgba::white())
            .frame(300, std::nullopt);
    return onTable(VStack(
        HorizontalAlignment::center, 24,
        {
            HStack(VerticalAlignment::top, 24,
                   {column(EmberwickButtonStyle::primary()), column(EmberwickButtonStyle::secondary()),
                    column(EmberwickButtonStyle::destructive())}),
            HStack(VerticalAlignment::top, 24,
                   {styled(withIcon, label(), false, true), styled(withBox, label(), false, true),
                    styled(withBoth, label(), false, true)}),
            HStack(
                VerticalAlignment::center, 24,
                {styled(EmberwickButtonStyle::secondary(), longLabel, false, true).frame(360, std::nullopt),
                 toggles}),
        }));
}

// Lays the icons out in rows of nine, then adds a last row with the home button pressed, disabled
// and in its separate return-home style.
View roundButtons() {
    // The seat variants share one title because only their icons differ. Keep the number of
    // entries a multiple of nine, since the loop below emits full rows only.
    std::vector<std::pair<ui::RoundButtonIcon, const char*>> icons = {
        {ui::RoundButtonIcon::back, "Menu.BackButtonLabel"},
        {ui::RoundButtonIcon::home, "Menu.Home"},
        {ui::RoundButtonIcon::menu, "Menu.menu"},
        {ui::RoundButtonIcon::more, "Menu.More"},
        {ui::RoundButtonIcon::rules, "Menu.Settings.GameSettingsLabel"},
        {ui::RoundButtonIcon::settings, "Menu.Settings.Title"},
        {ui::RoundButtonIcon::stats, "Menu.Stats"},
        {ui::RoundButtonIcon::undo, "Menu.Undo"},
        {ui::RoundButtonIcon::hint, "Menu.Hint"},
        {ui::RoundButtonIcon::share, "Menu.Share"},
        {ui::RoundButtonIcon::leaderboard, "Menu.ViewLeaderboard"},
        {ui::RoundButtonIcon::daily, "Menu.Daily"},
        {ui::RoundButtonIcon::mail, "Menu.WriteUs"},
        {ui::RoundButtonIcon::facebook, "Menu.ConnectWithUs"},
        {ui::RoundButtonIcon::seat, "Menu.PlayerIcon"},
        {ui::RoundButtonIcon::seatWhite, "Menu.PlayerIcon"},
        {ui::RoundButtonIcon::seatBlack, "Menu.PlayerIcon"},
        {ui::RoundButtonIcon::bearOff, "Menu.Reset"},
    };
    std::vector<View> rows, row;
    for (const auto& [icon, title] : icons) {
        // The equal width of 96 keeps the icons in columns whatever the length of their titles.
        // Nine of them with gaps of 12 take 9 * 96 + 8 * 12 = 960, which fits the 1100 wide page
        // inside its padding of 24.
        row.push_back(styled(ui::EmberwickRoundButtonStyle{icon, true}, ui::QFText(key(title)), false, true)
                          .frame(96, std::nullopt));
        // A row is handed over only when it is full, then cleared for reuse. The 18 icons give
        // exactly two rows; a 19th would stay behind in row and not appear.
        if (row.size() == 9) {
            rows.push_back(HStack(VerticalAlignment::top, 12, row));
            row.clear();
        }
    }
    ui::EmberwickRoundButtonStyle home{ui::RoundButtonIcon::home, true};
    rows.push_back(HStack(VerticalAlignment::top, 24,
                          {styled(home, ui::QFText(key("Menu.Home")), true, true).frame(96, std::nullopt),
                           styled(home, ui::QFText(key("Menu.Home")), false, false).frame(96, std::nullopt),
                           ui::emberwickReturnHomeButtonStyle({ui::QFText(key("Menu.Home"))})}));
    return onTable(VStack(HorizontalAlignment::center, 28, rows));
}

// Sets a general dialog beside the forfeit panel. The widths add up to 520 + 2 * 40 + 40 + 560 =
// 1200, within the page's 1280, so a wider panel needs a wider page too.
View panels() {
    View dialog =
        ui::ClearPanel(VStack(HorizontalAlignment::center, 16,
                              {ui::textStyle(ui::QFText(key("Menu.Settings.Title")), ui::TextStyle::title),
                               ui::QFText(key("Menu.InGame.ForfeitAskConfirmation")),
                               Button(ui::QFText(key("Menu.okButtonLabel")), [] {})}),
                       [] {});
    View forfeit = ui::ForfeitPanel(
        ui::UIAssets::RoundButtons::forfeit.image().resizable(), [] {}, [] {});
    return ZStack(
        {table(), HStack(VerticalAlignment::top, 40,
                         {dialog.frame(520, std::nullopt).padding(40), forfeit.frame(560, std::nullopt)})});
}

std::vector<ui::LabelDataInstance> headerRows() {
    return {{key("Backgammon.Statistics.MatchesPlayed"), QFString::initInt(128)},
            {key("Backgammon.Statistics.MatchesWon"), QFString::initInt(71)},
            {key("Backgammon.Statistics.HighScore"), QFString::initInt(2450)}};
}

// Only the doubles entry has a third value, so the page shows rows both with and without one. The
// percentage is typed in, not computed: 1733 / 10412 is about 16.6 %, so change the three numbers
// together.
std::vector<ui::LabelDataInstance> tableRows() {
    return {
        {key("Backgammon.Statistics.DiceRolled"), QFString::initInt(10412)},
        {key("Backgammon.Statistics.DoublesRolled"), QFString::initInt(1733), QFString::verbatim("16.6 %")},
        {key("Backgammon.Statistics.Gammons"), QFString::initInt(9)},
        {key("Backgammon.Statistics.PiecesCaptured"), QFString::initInt(356)}};
}

View statistics() {
    // The view takes functions that return tasks, so the fixed data is wrapped in coroutines that
    // finish without waiting. They capture nothing, which matters if one is resumed late: a
    // coroutine lambda's captures live in the lambda object, not in the coroutine's own frame.
    auto header = []() -> host::Task<std::vector<ui::LabelDataInstance>> {
        co_return headerRows();
    };
    auto rows = []() -> host::Task<std::vector<ui::LabelDataInstance>> {
        co_return tableRows();
    };
    // The foldout's content function returns an empty view, so the foldout adds no rows of its own
    // here.
    View stats = VStack(HorizontalAlignment::center, 0,
                        {ui::BaseStatsView(header, rows),
                         ui::StatsFoldout(key("Backgammon.Statistics.Backgammon"), [] { return View(); })});
    return ZStack({table(), ui::ClearPanel(stats).frame(700, std::nullopt).padding(30)});
}

View scores() {
    // The same strings name the rows of both tables and label the values in each player's result,
    // so names and entries agree by construction.
    std::vector<QFString> rowNames = {key("Backgammon.Statistics.Moves"),
                                      key("Backgammon.Statistics.PiecesCaptured"),
                                      key("Backgammon.Statistics.Gammons")};
    auto icon = [](const char* symbol) {
        return Image::symbol(symbol).renderingTemplate();
    };
    // Pairs the values with rowNames by position, so v must hold at least three numbers in the
    // order moves, captured pieces, gammons. The random identifier keeps players distinct even
    // with equal scores, and differs on each call.
    auto player = [&](Rgba colour, std::vector<std::int64_t> v) {
        return ui::PlayerResult::initWithImage(
            colour, icon("person.fill"), {{rowNames[0], v[0]}, {rowNames[1], v[1]}, {rowNames[2], v[2]}},
            host::UUID::random());
    };
    // The leader changes from row to row: the first player has the most moves (1204) and the
    // second the most gammons (3). Captured pieces tie at 30 between the second and third, which
    // gives the table a shared maximum to deal with.
    std::vector<ui::PlayerResult> players = {player(Rgba::hex(0xE4D42E), {1204, 12, 1}),
                                             player(Rgba::hex(0x638BC7), {988, 30, 3}),
                                             player(Rgba::hex(0xE03D27), {1100, 30, 2})};
    ui::PlayersScoreTable score(rowNames, players, ui::HighLigthMode::maxValue);
    ui::PlayersStatisticsTable stats(rowNames, {players[0], players[1]}, {1});
    return ZStack({table(), HStack(VerticalAlignment::top, 30,
                                   {ui::ClearPanel(score.body()).frame(600, std::nullopt),
                                    ui::ClearPanel(stats.body()).frame(520, std::nullopt)})
                                .padding(30)});
}

// Draws the navigation card either at its root, with an empty path, or one level down, with the
// path {1}.
View cardNavigation(bool deeper) {
    std::vector<int> path = deeper ? std::vector<int>{1} : std::vector<int>{};
    // The path is copied into the getter, so the binding stays valid after this function returns.
    // Writes are dropped, so going back or forward cannot leave the chosen level.
    auto binding = Binding<std::vector<int>>::custom([path] { return path; }, [](const std::vector<int>&) {});
    // No value means the root menu. Any value gives the same text page, since the number itself is
    // not read.
    auto page = [](const std::optional<int>& p) -> View {
        if (!p) {
            return VStack(HorizontalAlignment::center, 16,
                          {Button(ui::QFText(key("Menu.StartGame")), [] {}),
                           Button(ui::QFText(key("Menu.Game.PlayMultiplayerButton")), [] {}),
                           Button(ui::QFText(key("Menu.Settings.Title")), [] {}), Spacer()})
                .padding(24);
        }
        return VStack(HorizontalAlignment::center, 16,
                      {ui::QFText(key("Menu.Settings.Analytics.Text"))
                           .multilineTextAlignment(host::TextAlignment::center),
                       Button(ui::QFText(key("Menu.okButtonLabel")), [] {}), Spacer()})
            .padding(24);
    };
    View emblem =
        Image::symbol("dice.fill").font(host::Font::system(34)).foregroundColor(Rgba::hex(0xF9D99A));
    return ZStack(
        {table(),
         ui::CardNavigation<int>(key("Menu.Settings.Title"), emblem, Rgba::hex(0x3061AA), binding, page, [] {
         }).frame(520, 640)});
}

// A binding that holds its own copy of the value and ignores writes, so a control keeps showing
// the given selection. T follows the argument: fixed(1) is a Binding<int>, fixed(0.6) a
// Binding<double>.
template <class T> Binding<T> fixed(T value) {
    return Binding<T>::custom([value] { return value; }, [](const T&) {});
}

View pickers() {
    // These are the selectable values themselves, not indices: fixed(3) below selects the second
    // entry and name turns it into "3".
    std::vector<int> lengths = {1, 3, 5, 7};
    auto name = [](const int& n) {
        return QFString::verbatim(std::to_string(n));
    };
    std::vector<QFString> levels = {key("Menu.Settings.Audio.Off"), key("Menu.Settings.On"),
                                    key("Menu.Settings.Off")};
    // Here the options double as indices into levels, so both lists must keep the same length. The
    // selection 1 picks the "Menu.Settings.On" label. The label list is captured by copy because
    // the picker may ask for labels after this function has ended.
    View segmented = ui::SegmentedPicker<int>(fixed(1), {0, 1, 2},
                                              [levels](const int& i) { return View(ui::QFText(levels[i])); });
    // Only the tab titles depend on the index; the body is the same paragraph under each of the
    // three tabs.
    View tabs = ui::TabbedPicker<int>(
        {0, 1, 2},
        [](const int& i) {
            const char* keys[] = {"Rules.HowTo", "Rules.Rules", "Rules.Tips"};
            return View(ui::QFText(key(keys[i])));
        },
        [](const int&) {
            return ui::textStyle(ui::QFText(key("Menu.Settings.Analytics.Text")), ui::TextStyle::bodyLight);
        });
    auto tile = [](Rgba c) {
        return View(host::ui::Color(c));
    };
    // Five options for five colours, indexed directly, so extend both together. The selection 1 is
    // the blue 0x3061AA.
    View themes = ui::ThemePicker<int>(fixed(1), {0, 1, 2, 3, 4}, [tile](const int& i) {
        Rgba colours[] = {Rgba::hex(0xA62100), Rgba::hex(0x3061AA), Rgba::hex(0x35837B), Rgba::hex(0x442F66),
                          Rgba::hex(0xCB9819)};
        return tile(colours[i]);
    });
    View slider = ui::EmberwickSlider(fixed(0.6), 0, 1);
    View seat = ui::PlayerBadgeSeat(QFString::verbatim("Ada"), Rgba::hex(0x638BC7),
                                    Image::symbol("person.fill").renderingTemplate(),
                                    []() -> host::Task<void> { co_return; });
    return onTable(
        HStack(VerticalAlignment::top, 40,
               {VStack(HorizontalAlignment::leading, 22,
                       {ui::DropdownPicker<int>(fixed(3), lengths, name).frame(220, std::nullopt), segmented,
                        slider.frame(320, std::nullopt), themes.frame(360, std::nullopt)}),
                VStack(HorizontalAlignment::leading, 22,
                       {tabs.frame(420, std::nullopt),
                        ui::PlayerBadge(QFString::verbatim("Grace Hopper"), Rgba::hex(0xE4D42E),
                                        Image::symbol("person.fill").renderingTemplate())
                            .frame(360, std::nullopt),
                        seat.frame(420, std::nullopt)})}));
}

// Puts a win header and a draw header in one panel, so both outcomes are seen on a single page.
View winScreen() {
    // The winner's picture comes from a task, as a loaded portrait would, but this one returns a
    // symbol at once. The draw below takes its image directly.
    ui::MatchOutcome win{
        ui::MatchOutcome::win{"Ada wins", Rgba::hex(0x638BC7), ui::AsyncImageView{[]() -> host::Task<Image> {
                                  co_return Image::symbol("person.fill").renderingTemplate();
                              }}}};
    ui::MatchOutcome draw{ui::MatchOutcome::draw{"Unentschieden", ui::UIAssets::Icons::ai.image()}};
    View content = VStack(HorizontalAlignment::center, 20,
                          {win.header(), draw.header(), Button(ui::QFText(key("Menu.Home")), [] {})})
                       .padding(30);
    // The empty block of height 300 pushes the panel down and leaves room above it for the
    // animation, which is the background of the whole column and not only of the panel.
    return ZStack({table(), VStack({Spacer(0).frame(std::nullopt, 300),
                                    ui::ClearPanel(content).frame(560, std::nullopt)})
                                .background(ui::WinScreenAnimation())});
}

View rules() {
    auto bundle = host::ResourceBundle::named("reversi");
    // The bundle is dereferenced only when it was found; otherwise a line of text takes its place
    // and the other pages are still built. The explicit View gives the two branches a common type.
    View tabs = bundle ? ui::RulesTab(*bundle) : View(Text("no reversi bundle"));
    return ZStack({table(), ui::ClearPanel(tabs.frame(640, 560))});
}

} // namespace

// Every call builds all eleven pages anew, including the lookup of the rules bundle. The sizes are
// chosen per page and do not follow from the content, so a builder that grows may need a larger
// one here.
std::vector<GalleryPage> kitPages() {
    return {
        {"kit-text-styles", textStyles(), {1100, 620}},
        {"kit-buttons", buttons(), {1280, 560}},
        {"kit-round-buttons", roundButtons(), {1100, 420}},
        {"kit-panels", panels(), {1280, 520}},
        {"kit-statistics", statistics(), {760, 620}},
        {"kit-scores", scores(), {1280, 420}},
        {"kit-card-root", cardNavigation(false), {600, 700}},
        {"kit-card-page", cardNavigation(true), {600, 700}},
        {"kit-pickers", pickers(), {1000, 560}},
        {"kit-win-screen", winScreen(), {700, 720}},
        {"kit-rules", rules(), {760, 700}},
    };
}

} // namespace tools::uigallery
