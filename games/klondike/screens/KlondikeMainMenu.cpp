/*
 * Drives the game's menu: a root page, a page for custom games and an options page on one
 * navigation stack. A `KlondikeMenuModel` is made with the menu and filled by `appear`; the pages
 * read it and write through it, and the menu observes both the model and its navigation. Edits run
 * from a configuration view through `configBinding` to `setConfig`, which also stores them.
 * Starting, resuming and quitting leave as events through `sendEvent`, and the daily challenge
 * goes through `playDaily`.
 */
#include "games/klondike/screens/KlondikeMainMenu.hpp"

#include "games/klondike/screens/KlondikeAssets.hpp"
#include "games/klondike/screens/KlondikeConfigScreens.hpp"
#include "games/klondike/screens/KlondikeDailyStart.hpp"
#include "games/klondike/screens/KlondikeStatisticsUI.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/ViewHost.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/AdaptiveLayout.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/CardNavigation.hpp"
#include "uicomponents/NavigationModels.hpp"
#include "uicomponents/PlayerBadge.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/GameConfigView.hpp"
#include "platform/ingame/UnreadableSave.hpp"

namespace klondike {

using namespace host::ui;

namespace {

using Event = platform::GameMenuUiEvent<Klondike>;
using Seat = platform::PlayerSlotState<Klondike>;
using Navigation = ui::StackNavigation<KlondikePath>;
using platform::QFString;
namespace Keys = loc::QFString;

// What the menu shows and edits while it is open; every change of the configuration is stored
// at once, the seats never.
class KlondikeMenuModel final : public ObservableObject {
public:
    // The model holds the default configuration until `appear` has run, so that call must come
    // before the first page is built.
    explicit KlondikeMenuModel(platform::GameMenuUIDependencies<Klondike> dependencies)
        : dependencies_(std::move(dependencies)) {}

    const KlondikeGameConfiguration& config() const { return config_; }
    const std::vector<Seat>& playerSlots() const { return playerSlots_; }
    bool hasFinishedDaily() const { return hasFinishedDaily_; }
    const std::shared_ptr<Navigation>& navigation() const { return navigation_; }
    const platform::GameMenuUIDependencies<Klondike>& dependencies() const { return dependencies_; }

    // The menu came on screen: the stored configuration replaces the one shown (also at every
    // later appearance).
    void loadStoredConfiguration() {
        auto stored = dependencies_.configService->loadConfiguration();
        // An unchanged configuration causes no announcement, and with it no rebuild. At the first
        // showing this is the usual case, as `appear` has just loaded the same one.
        if (stored == config_)
            return;
        // The announcement comes before the write, here and in the setters below, so observers
        // hear of a change while the old value still stands.
        objectWillChange();
        config_ = std::move(stored);
    }
    // The menu is made: the stored configuration replaces the default one, and a saved game that
    // cannot be read is told once.
    void appear() {
        objectWillChange();
        config_ = dependencies_.configService->loadConfiguration();
        const auto slot = KlondikeGameSaveSlot::autoSave();
        // The answer is kept for the life of the model, because `customPage` is built later and
        // perhaps several times. The slot is loaded only to learn whether it yields a game.
        tellsOfUnreadableSave_ = platform::tellOfUnreadableSave<Klondike>(
            *dependencies_.saveService, slot, dependencies_.saveService->load(slot).has_value());
    }
    // Whether this showing of the menu tells that a saved game could not be read (once a run).
    bool tellsOfUnreadableSave() const { return tellsOfUnreadableSave_; }
    void setConfig(const KlondikeGameConfiguration& config) {
        objectWillChange();
        config_ = config;
        dependencies_.configService->saveConfiguration(config_);
    }
    // Seats live only as long as the model: a menu made anew starts with the one local player
    // again.
    void setPlayerSlots(std::vector<Seat> slots) {
        objectWillChange();
        playerSlots_ = std::move(slots);
    }
    void setHasFinishedDaily(bool finished) {
        // Each appearance may report the result again; the comparison keeps an unchanged one from
        // rebuilding the menu.
        if (finished == hasFinishedDaily_)
            return;
        objectWillChange();
        hasFinishedDaily_ = finished;
    }

    void startNewGame() const {
        // The configuration is taken at the press, so an edit made on the same page a moment
        // before counts for the deal as well as for the settings sent with it.
        dependencies_.sendEvent({Event::startGame{
            config_, makeCreationData(config_, KlondikeCreationCase::newGame), playerSlots_}});
    }
    // The saved game keeps its configuration; the seats are the menu's.
    void resume(const platform::RestoredGameState<Klondike>& saved) const {
        // With three-card draw saved and one-card draw shown in the menu, the game goes on with
        // three.
        dependencies_.sendEvent({Event::startGame{saved.configuration, saved.data, playerSlots_}});
    }

private:
    platform::GameMenuUIDependencies<Klondike> dependencies_;
    KlondikeGameConfiguration config_ = Klondike::defaultConfiguration();
    std::vector<Seat> playerSlots_{Seat::localSingleplayer()};
    bool hasFinishedDaily_ = false;
    bool tellsOfUnreadableSave_ = false;
    // Shared, because the menu observes the stack as an object of its own and `CardNavigation` is
    // bound to it.
    std::shared_ptr<Navigation> navigation_ = std::make_shared<Navigation>();
};

View label(const QFString& text) {
    return ui::QFText(text);
}

View rootPage(const std::shared_ptr<KlondikeMenuModel>& model) {
    auto dependencies = model->dependencies();
    // The default argument of `playDaily` reads the clock at each press, so a menu left open past
    // midnight starts the new day's challenge. The tick on the button follows `hasFinishedDaily`
    // and is renewed only when the menu appears.
    View daily =
        buttonStyle(Button(label(Keys::Menu::Play::Daily()), [dependencies] { playDaily(dependencies); }),
                    ui::EmberwickButtonStyle::initColor(KlondikeMainMenu::color(), KlondikeIcon(),
                                                        model->hasFinishedDaily()))
            .accessibilityIdentifier(model->hasFinishedDaily() ? "klondike.menu.daily.done"
                                                               : "klondike.menu.daily");
    // A weak reference keeps the button from prolonging the model's life; once the model is gone,
    // a press does nothing.
    std::weak_ptr<KlondikeMenuModel> weak = model;
    View custom = Button(label(Keys::Menu::Play::Custom()), [weak] {
                      if (auto m = weak.lock()) {
                          // Analytics are optional: without them the visit goes unreported and the
                          // page still opens.
                          if (const auto& analytics = m->dependencies().analytics)
                              analytics->trackScreenView({platform::AnalyticsScreen::settings{}});
                          m->navigation()->push(KlondikePath::custom);
                      }
                  }).accessibilityIdentifier("klondike.menu.custom");
    std::vector<View> choices{
        ui::textStyle(label(Keys::Klondike::subtitle()), ui::TextStyle::bodyLight),
        ui::ResponsiveHVStack(
            {20, 20, Alignment::top(), ui::ResponsiveHVStackLayout::LayoutOrder::topGoesRight},
            [daily] { return daily; }, [custom] { return custom; })};
    return VStack(HorizontalAlignment::center,
                  {KlondikeCoverImage(1),
                   VStack(HorizontalAlignment::center, std::move(choices)).padding(Edges::horizontal()),
                   Spacer()})
        .padding(Edges(Edge::bottom), 50);
}

// The menu model's configuration and seats as bindings for the configuration views; a write
// after the model has gone does nothing.
Binding<KlondikeGameConfiguration> configBinding(const std::shared_ptr<KlondikeMenuModel>& model) {
    std::weak_ptr<KlondikeMenuModel> weak = model;
    return Binding<KlondikeGameConfiguration>::custom([model] { return model->config(); },
                                                      [weak](const KlondikeGameConfiguration& c) {
                                                          if (auto m = weak.lock())
                                                              m->setConfig(c);
                                                      });
}
Binding<std::vector<Seat>> seatsBinding(const std::shared_ptr<KlondikeMenuModel>& model) {
    std::weak_ptr<KlondikeMenuModel> weak = model;
    return Binding<std::vector<Seat>>::custom([model] { return model->playerSlots(); },
                                              [weak](const std::vector<Seat>& s) {
                                                  if (auto m = weak.lock())
                                                      m->setPlayerSlots(s);
                                              });
}

View customPage(const std::shared_ptr<KlondikeMenuModel>& model) {
    std::weak_ptr<KlondikeMenuModel> weak = model;
    // `GameConfigView` stands between two forms: the bindings carry whole values, while
    // `KlondikeShortConfigUI` reports single updates.
    std::vector<View> items{
        ui::GameConfigView<Klondike, KlondikeShortConfigUI>(configBinding(model), seatsBinding(model)),
        Button(label(Keys::Menu::Play::StartNewGame()), [weak] {
            if (auto m = weak.lock())
                m->startNewGame();
        }).accessibilityIdentifier("klondike.menu.start")};
    // Decided each time the page is built: a game saved meanwhile shows up next time.
    if (auto saved = model->dependencies().saveService->load(KlondikeGameSaveSlot::autoSave())) {
        // The button carries its own copy of the loaded game, so it resumes the save as it was
        // when the page was built.
        items.push_back(Button(label(Keys::Menu::ResumeGame::ResumeGameButtonLabel()), [weak, game = *saved] {
                            if (auto m = weak.lock())
                                m->resume(game);
                        }).accessibilityIdentifier("klondike.menu.resume"));
    } else if (model->tellsOfUnreadableSave()) {
        // Reached only when the slot yields no game, so this line and the resume button never
        // appear together.
        items.push_back(label(Keys::Menu::ResumeGame::Unreadable())
                            .accessibilityIdentifier("klondike.menu.unreadableSave"));
    }
    items.push_back(buttonStyle(Button(label(Keys::Menu::Pause::OptionsButtonLabel()),
                                       [weak] {
                                           if (auto m = weak.lock())
                                               m->navigation()->push(KlondikePath::options);
                                       }),
                                ui::EmberwickRoundButtonStyle{ui::RoundButtonIcon::settings, true})
                        .accessibilityIdentifier("klondike.menu.options"));
    return VStack(HorizontalAlignment::center, {KlondikeCoverImage(2),
                                                VStack(HorizontalAlignment::center, 20, std::move(items))
                                                    .padding(Edges::vertical())
                                                    .padding(Edges::horizontal(), 20),
                                                Spacer()});
}

View optionsPage(const std::shared_ptr<KlondikeMenuModel>& model) {
    // The full options use the same bindings as the custom page, so a change made on either
    // reaches the one configuration both show.
    return ui::SingleplayerGameConfigView<Klondike>(configBinding(model), seatsBinding(model))
        .padding()
        .accessibilityIdentifier("klondike.menu.optionsPage");
}

// Whether today's daily challenge is won: one short indexed read, made as the menu appears.
void readDailyCompletion(const std::weak_ptr<KlondikeMenuModel>& weak,
                         const std::optional<platform::AppDatabase>& database) {
    auto model = weak.lock();
    // Without a database, or once the model is gone, the tick keeps its last value, which starts
    // as not finished.
    if (model && database) {
        model->setHasFinishedDaily(
            KlondikeDatabaseStatistics::hasCompletedDaily(host::Date::now(), *database));
    }
}

} // namespace

View KlondikeCoverImage(int variant) {
    // Variant 1 is the root page's picture; every other number gives the second one.
    const ui::ImageAsset& cover =
        variant == 1 ? KlondikeAssets::CoverImages::coverImage1 : KlondikeAssets::CoverImages::coverImage2;
    return ui::CoverImage(cover.image())
        .frame(std::nullopt, 150)
        .accessibilityIdentifier("klondike.menu.cover");
}

View KlondikeMainMenu::body(Services services) {
    return Component("KlondikeMainMenu", [services](Context& ctx) {
        // `appear` runs inside the factory, so the model is filled before it is observed and
        // before the first page is built.
        auto model = ctx.stateObject<KlondikeMenuModel>([&] {
            auto m = std::make_shared<KlondikeMenuModel>(services.dependencies);
            m->appear();
            return m;
        });
        ctx.observe(model);
        // A push or pop changes the navigation and not the model, so the stack has to be observed
        // separately.
        ctx.observe(model->navigation());
        std::weak_ptr<KlondikeMenuModel> weak = model;
        auto build = [model](const std::optional<KlondikePath>& page) -> View {
            // An empty value means that nothing has been pushed, which is the root page.
            if (!page)
                return rootPage(model);
            switch (*page) {
            case KlondikePath::custom:
                return customPage(model);
            case KlondikePath::options:
                return optionsPage(model);
            }
            // Taken for a path with no case above; without it the function would end without
            // returning a view.
            return EmptyView();
        };
        auto sendEvent = services.dependencies.sendEvent;
        const auto database = services.appDatabase;
        return ui::CardNavigation<KlondikePath>(loc::QFString::Games::SolitaireTitle(), KlondikeIcon(),
                                                color(), Navigation::binding(model->navigation()), build,
                                                [sendEvent] { sendEvent({Event::didPressQuit{}}); })
            // The stored configuration and the tick are read again at each appearance: back from
            // a won daily challenge it shows.
            .onAppear([weak, database] {
                // Both reads compare before they announce, so returning to a menu where nothing
                // has changed does not rebuild it.
                if (auto m = weak.lock())
                    m->loadStoredConfiguration();
                readDailyCompletion(weak, database);
            })
            .accessibilityIdentifier("klondike.menu");
    });
}

} // namespace klondike
