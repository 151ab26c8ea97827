#include "games/yacht/game/YachtSessionFactory.hpp"
#include "games/yacht/game/YachtTurnHintBox.hpp"

#include "games/yacht/assets/DiceAssetDatabase.hpp"
#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"
#include "games/yacht/assets/YachtAudioGroups.hpp"
#include "games/yacht/assets/YachtCustomMaterials.hpp"
#include "games/yacht/game/YachtOverlayPages.hpp"
#include "games/yacht/visuals/YachtTablePresentation.hpp"

#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"

#include "host/scene/ShadeBaseColors.hpp"
#include "host/ui/ViewHost.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/analytics/MatchEndTracker.hpp"
#include "platform/assets/EssentialFaces.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/QFLocale.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "runner/SessionAssetRequest.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"

#include <array>

namespace yacht {

namespace {

// The kit's long plates, normal and hovered, a shade darker: lit by the table the teal plate
// stands midway between black and white, so that neither ink reads on it (a black caption's
// strokes stood at 3 : 1). Plates of other materials keep their look.
std::shared_ptr<const platform::BasicUiAssets>
darkerPlates(std::shared_ptr<const platform::BasicUiAssets> kit) {
    if (!kit)
        return kit;
    auto assets = std::make_shared<platform::BasicUiAssets>(*kit);
    for (auto* plate : {&assets->buttonNeutralDefaultButtonRectlongModel,
                        &assets->buttonNeutralHoveredButtonRectlongModel}) {
        if (!plate->entity)
            continue;
        plate->entity = plate->entity->clone(true);
        host::shadeBaseColors(*plate->entity, 0.4f);
    }
    return assets;
}

} // namespace

// The kit's long button, larger than the kit's own, its caption light and heavy on a darker
// plate: at the kit's size and weight the caption is too small and thin to read from the
// player's seat, and on the kit's plate lit by the table no ink stands out enough.
std::shared_ptr<platform::AnyButton> makeConfirmButton(const platform::InGameWidgets& widgets,
                                                       std::function<void()> action) {
    constexpr float confirmButtonScale = 1.4f;
    constexpr float captionRowMm = 22.0f;
    const auto caption = loc::QFString::Yacht::Scoresheet::Confirm();
    auto button = platform::QFButton::make(caption, {}, widgets.inputCoordinator,
                                           darkerPlates(widgets.uiAssets), std::move(action));
    const auto engraved = platform::QFLabelStyle::engravedDark16();
    const auto captionStyle = platform::QFLabelStyle::make(
        {platform::QFTextColors::offWhite()}, engraved.textCasing,
        platform::QFFontType(platform::QFFontType::Role::sfProRounded_Heavy_NormalSize), captionRowMm,
        engraved.kerningMm);
    for (const auto state : {platform::QFButtonState::normal, platform::QFButtonState::hovered})
        button->label(state)->setStyledText(caption, captionStyle);
    button->entity()->setScale(host::Vec3(confirmButtonScale));
    return button;
}

// A seat's picture for its column on the score pad: the player's photo, the symbol standing in
// for one, or a bot's badge. A symbol is white on the seat's colour, or ink where that colour is
// pale (the lone player's grey), where white would vanish into it.
std::shared_ptr<const host::ImageSurface> seatPicture(const platform::PlayerSlotOccupant& occupant) {
    constexpr double side = 104;
    const host::Rgba seat = ui::occupantColor(occupant);
    const bool pale = 0.2126f * seat.r + 0.7152f * seat.g + 0.0722f * seat.b > 0.6f;
    const auto view = ui::occupantImage(occupant)
                          .resizable()
                          .foregroundStyle(pale ? host::Rgba::hex(0x0E1526) : host::Rgba::white())
                          .padding(side * 0.12)
                          .frame(side, side);
    auto picture = std::make_shared<host::ImageSurface>(host::ui::renderToImage(view, {side, side}));
    if (!picture->isValid())
        return nullptr;
    return picture;
}

} // namespace yacht

namespace runner {
namespace {

namespace Catalogue = yacht::Yacht3DAssetsSmall;
namespace UI = assets3d::UI3DAssetsSmall;

// Without an in-game interface (a runner made for tests) the hint and the end of a match go to
// the log.
class LoggingPages final : public yacht::YachtPages {
public:
    void showHint(std::optional<platform::QFString> hint) override {
        if (hint)
            platform::logGameMessage("[YACHT] hint: " + hint->description(), platform::SessionType::yacht);
    }
    void showWin(const std::vector<platform::PlayerSlotOccupant>&,
                 const std::map<std::int64_t, yacht::YachtScoreSheet>& scores) override {
        std::string totals;
        for (const auto& [seat, sheet] : scores)
            totals += " seat " + std::to_string(seat) + ": " + std::to_string(yacht::sheetTotal(sheet));
        platform::logGameMessage("[YACHT] match over," + totals, platform::SessionType::yacht);
    }
};

// The result box names a notable roll: no header, hidden until one comes.
std::shared_ptr<platform::AnyHintBox> makeResultBox(const platform::InGameUI<yacht::Yacht>& inGameUI) {
    auto box = platform::InGameWidgets::of(inGameUI).makeHintBox(platform::QFString::empty(),
                                                                 platform::QFString::empty());
    box->hideHeader();
    box->hide(false);
    return box;
}

} // namespace

// Loads the dice of the configured theme with both looks, the padlock, the score pad and the
// throw button; a file that cannot be loaded throws.
template <>
host::Task<yacht::YachtAssetManifest> GameDefinedSessionFactory<yacht::Yacht>::loadAssetManifest(
    std::shared_ptr<SessionAssetLoader> loader, const yacht::YachtGameConfiguration& configuration) {
    namespace Dice = yacht::DiceAssetDatabase;
    const platform::DiceTheme theme = configuration.theme;
    yacht::YachtAssetManifest manifest;
    SessionAssetRequest request;
    request.modelWithHierarchy(manifest.diceLock, Catalogue::yachtDiceLockYachtDicePadlockModel());
    // Dice with plain faces could not be read: an unreadable face keeps the game from opening.
    request.modelWithHierarchy(manifest.dice, platform::withEssentialFaces(Dice::diceModel(theme)));
    // Read right to left, the page is drawn mirrored onto a pad that maps it mirrored.
    request.modelWithHierarchy(manifest.scoresheetPadModel,
                               platform::QFLocale::writingDirection() ==
                                       platform::QFLocale::ReadingDirection::rightToLeft
                                   ? Catalogue::yachtScorePadYachtScorePadFlippedModel()
                                   : Catalogue::yachtScorePadYachtScorePadModel());
    request.modelFlattened(manifest.throwButton, UI::uiButtonNeutralDefaultUIRoundButtonPlayModel());
    request.modelFlattened(manifest.throwButtonHovered, UI::uiButtonNeutralHoveredUIRoundButtonPlayModel());
    request.modelFlattened(manifest.throwButtonDisabled, UI::uiButtonDisabledUIRoundButtonPlayModel());
    request.modelFlattened(manifest.scoresheetPointerModel, Catalogue::yachtScorePointerScorePointerModel());
    request.modelFlattened(manifest.scoresheetHoverModel, Catalogue::yachtScoreHoverHoverModel());
    namespace Custom = yacht::YachtCustomMaterials;
    request.modelFlattened(manifest.scoresheetHighlightBGModel, Custom::yachtScoresheetHighlightBG());
    request.modelFlattened(manifest.scoresheetHighlightColumnModel, Custom::yachtScoresheetHighlightColumn());
    request.modelFlattened(manifest.scoresheetHighlightRowModel, Custom::yachtScoresheetHighlightRow());
    request.modelFlattened(manifest.scoresheetHighlightFrameModel, Custom::yachtScoresheetHighlightFrame());
    request.modelFlattened(manifest.scoresheetHighlightFrameBGModel,
                           Custom::yachtScoresheetHighlightFrameBG());
    request.material(manifest.unlockedMaterial, Dice::diceMaterial(theme, Dice::LockState::unlocked));
    request.material(manifest.lockedMaterial, Dice::diceMaterial(theme, Dice::LockState::locked));
    using Groups = platform::QFAudioGroupAsset;
    namespace Own = yacht::YachtAudioGroups;
    request.audioGroup(manifest.shakeAudio, Dice::diceSound(theme, Dice::Sound::shake));
    request.audioGroup(manifest.alignAudio, Dice::diceSound(theme, Dice::Sound::align));
    const Dice::Sound throws[] = {Dice::Sound::throw1, Dice::Sound::throw2, Dice::Sound::throw3,
                                  Dice::Sound::throw4, Dice::Sound::throw5};
    for (std::size_t count = 0; count < 5; ++count)
        request.audioGroup(manifest.throwAudio[count], Dice::diceSound(theme, throws[count]));
    request.audioGroup(manifest.lockAudio, Groups::dieLock());
    request.audioGroup(manifest.unlockAudio, Groups::dieUnlock());
    request.audioGroup(manifest.respawnAudio, Groups::respawnDie());
    request.audioGroup(manifest.pickUpAudio, Groups::grab());
    request.audioGroup(manifest.scoresheetMarkScoreAudio, Own::scoresheetMarkScore());
    request.audioGroup(manifest.notableRollAudio[yacht::YachtCategory::yacht], Own::resultYacht());
    request.audioGroup(manifest.notableRollAudio[yacht::YachtCategory::fourOfAKind],
                       Own::resultFourOfAKind());
    request.audioGroup(manifest.notableRollAudio[yacht::YachtCategory::fullHouse], Own::resultFullHouse());
    request.audioGroup(manifest.notableRollAudio[yacht::YachtCategory::fourInARow],
                       Own::resultLittleStraight());
    request.audioGroup(manifest.notableRollAudio[yacht::YachtCategory::fiveInARow], Own::resultBigStraight());
    request.audioGroup(manifest.scoresheetPickUpAudio, Own::scoresheetPickUp());
    request.audioGroup(manifest.scoresheetPutDownAudio, Own::scoresheetPutDown());
    host::Material highlight;
    request.material(highlight, yacht::YachtCustomMaterials::yachtScoreHighlight());
    request.texture(manifest.scoresheetScoreHighlightOpacityTexture,
                    {Catalogue::highlightOpacityTexture(), host::TextureSemantic::color});
    // The pictures the score pad's page is drawn from: the empty page, then the frame round a
    // seat's picture, each in colour, metal, relief, roughness and glow.
    std::array<std::shared_ptr<const host::RgbaBitmap>, 5> page, frame;
    request.image(page[0], Catalogue::yachtScorePadBaseColorTexture());
    request.image(page[1], Catalogue::yachtScorePadMetallicTexture());
    request.image(page[2], Catalogue::yachtScorePadNormalTexture());
    request.image(page[3], Catalogue::yachtScorePadRoughnessTexture());
    request.image(page[4], Catalogue::yachtScorePadEmissiveTexture());
    request.image(frame[0], UI::frameBaseColorTexture());
    request.image(frame[1], UI::frameMetallicTexture());
    request.image(frame[2], UI::frameNormalTexture());
    request.image(frame[3], UI::frameRoughnessTexture());
    request.image(frame[4], UI::frameEmissiveTexture());
    co_await request.load(*loader);
    manifest.configuration = configuration;
    manifest.scoresheetScoreHighlightMaterial = highlight;
    yacht::YachtScoreSheetTemplates::Pictures pagePictures{}, framePictures{};
    for (std::size_t channel = 0; channel < 5; ++channel) {
        pagePictures[channel] = page[channel].get();
        framePictures[channel] = frame[channel].get();
    }
    manifest.scoresheetTemplates = yacht::YachtScoreSheetTemplates::make(pagePictures, framePictures);
    co_return manifest;
}

// Builds the table on the game root, hooks the dice, the pad's rows and the throw button to
// the input coordinator and starts the match of the creation data.
template <>
host::Task<std::shared_ptr<yacht::YachtGameInstance>>
GameDefinedSessionFactory<yacht::Yacht>::makeGameInstance(GameInstanceServices<yacht::Yacht> services) {
    yacht::YachtGameInstance::Dependencies deps;
    deps.configuration = services.configuration;
    deps.playerSlots = services.playerSlots;
    deps.networkSender = services.networkSender;
    yacht::YachtTablePresentation::Setup table;
    std::shared_ptr<platform::AnyHintBox> hintBox, resultBox;
    if (services.inGameUI) {
        hintBox = yacht::makeTurnHintBox(platform::InGameWidgets::of(*services.inGameUI));
        // It hangs from the interface root until the score pad takes it onto itself.
        if (services.uiRoot) {
            hintBox->entity()->setPosition({-0.05f, 0.0f, 0.05f});
            services.uiRoot->addChild(hintBox->entity());
        }
        resultBox = makeResultBox(*services.inGameUI);
        deps.pages = std::make_shared<yacht::YachtOverlayPages>(services.inGameUI, hintBox, resultBox);
        const auto widgets = platform::InGameWidgets::of(*services.inGameUI);
        table.confirmButton = [widgets](std::function<void()> action) {
            return yacht::makeConfirmButton(widgets, std::move(action));
        };
        table.closeButton = [widgets](std::function<void()> action) {
            return widgets.makeIconButton(platform::QFIconButtonStyle::close, {}, false, std::move(action));
        };
        table.possibleScoreLabel = [widgets](const platform::QFString& text,
                                             const platform::QFLabelStyle& style) {
            return std::shared_ptr<platform::AnyLabel>(widgets.makeLabel(text, style));
        };
    } else
        deps.pages = std::make_shared<LoggingPages>();
    deps.seatPicture = yacht::seatPicture;
    deps.gameSaveService = services.saveService;
    deps.achievementManager = services.achievementManager;
    deps.trackMatchEnd = platform::matchEndTracker(services.analytics);
    table.assets = services.assets;
    table.rootEntity = services.gameRoot;
    table.uiRoot = services.uiRoot;
    table.inputCoordinator = services.inputCoordinator;
    table.pickupSynchronizer = services.pickupSynchronizer;
    table.pointsOfInterest = services.pointsOfInterest;
    table.shadows = SimpleAmbientOcclusionHandler::make(true, services.gameRoot, 1.0f);
    table.devicePoseProvider = services.devicePoseProvider;
    // The pad of a device in the hand: picked up, it floats before the viewer (here the camera,
    // which the pose provider follows) and a click beside it puts it down.
    table.scoresheetConfiguration = std::make_shared<yacht::YachtScoresheetConfigurationHandheld>();
    table.throwButton = services.assets->throwButton.entity;
    table.throwButtonHovered = services.assets->throwButtonHovered.entity;
    table.throwButtonDisabled = services.assets->throwButtonDisabled.entity;
    std::shared_ptr<yacht::YachtTablePresentation> game;
    deps.makeTable = yacht::YachtTablePresentation::maker(
        std::move(table),
        [&game](const std::shared_ptr<yacht::YachtTablePresentation>& made) { game = made; });
    auto instance = yacht::YachtGameInstance::create(std::move(deps), services.creationData);
    if (hintBox && game)
        game->scorePad()->carry(hintBox->entity());
    if (resultBox && game) {
        resultBox->entity()->setPosition({0.0f, 0.0f, 0.05f});
        game->resultBoxHolder()->addChild(resultBox->entity());
    }
    co_return instance;
}

} // namespace runner
