#include "games/yacht/game/YachtSessionFactory.hpp"

#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"
#include "games/yacht/assets/YachtAudioGroups.hpp"
#include "games/yacht/assets/YachtCustomMaterials.hpp"
#include "games/yacht/game/YachtDiceLooks.hpp"
#include "games/yacht/game/YachtOverlayPages.hpp"

#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"

#include "host/ui/ViewHost.hpp"
#include "platform/analytics/MatchEndTracker.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/QFLocale.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"

namespace runner {
namespace {

namespace Catalogue = yacht::Yacht3DAssetsSmall;
namespace UI = assets3d::UI3DAssetsSmall;

// Without an in-game interface (a runner made for tests) the hint and the end of a match go to
// the log.
class LoggingPages final : public yacht::YachtPages {
public:
    void showHint(std::optional<platform::QFString> hint) override {
        if (hint) platform::logGameMessage("[YACHT] hint: " + hint->description(), platform::SessionType::yacht);
    }
    void showWin(const std::vector<platform::PlayerSlotOccupant>&,
                 const std::map<std::int64_t, yacht::YachtScoreSheet>& scores) override {
        std::string totals;
        for (const auto& [seat, sheet] : scores) totals += " seat " + std::to_string(seat) + ": " + std::to_string(yacht::sheetTotal(sheet));
        platform::logGameMessage("[YACHT] match over," + totals, platform::SessionType::yacht);
    }
};

// The hint box; the score pad carries it between itself and the dice, facing the player.
std::shared_ptr<platform::AnyHintBox> makeHintBox(const platform::InGameUI<yacht::Yacht>& inGameUI) {
    auto box = platform::InGameWidgets::of(inGameUI).makeHintBox(platform::QFString::localized("Turn.YourTurn"),
                                                                 platform::QFString::empty());
    box->hide(true);
    return box;
}

// The result box names a notable roll: no header, hidden until one comes.
std::shared_ptr<platform::AnyHintBox> makeResultBox(const platform::InGameUI<yacht::Yacht>& inGameUI) {
    auto box = platform::InGameWidgets::of(inGameUI).makeHintBox(platform::QFString::empty(), platform::QFString::empty());
    box->hideHeader();
    box->hide(true);
    return box;
}

// A seat's picture for its column on the score pad: the player's photo, the symbol standing in
// for one, or a bot's badge, in white on the seat's colour where it is a symbol.
std::shared_ptr<const host::ImageSurface> seatPicture(const platform::PlayerSlotOccupant& occupant) {
    constexpr double side = 104;
    const auto view = ui::occupantImage(occupant)
                          .resizable()
                          .foregroundStyle(host::Rgba::white())
                          .padding(side * 0.12)
                          .frame(side, side);
    auto picture = std::make_shared<host::ImageSurface>(host::ui::renderToImage(view, {side, side}));
    if (!picture->isValid()) return nullptr;
    return picture;
}

// The catalogue pictures the score pad's page is drawn from: the empty page, then the frame
// round a seat's picture, each in colour, metal, relief, roughness and glow.
std::vector<platform::QFTextureAsset> scoresheetImages() {
    return {Catalogue::yachtScorePadBaseColorTexture(), Catalogue::yachtScorePadMetallicTexture(),
            Catalogue::yachtScorePadNormalTexture(),    Catalogue::yachtScorePadRoughnessTexture(),
            Catalogue::yachtScorePadEmissiveTexture(),  UI::frameBaseColorTexture(),
            UI::frameMetallicTexture(),                 UI::frameNormalTexture(),
            UI::frameRoughnessTexture(),                UI::frameEmissiveTexture()};
}

} // namespace

host::Task<yacht::YachtAssetManifest>
GameSessionFactory<yacht::Yacht>::loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                    const yacht::YachtGameConfiguration& configuration) {
    const yacht::YachtDiceLooks looks = yacht::YachtDiceLooks::of(configuration.theme);
    yacht::YachtAssetManifest manifest;
    SessionKlumpDefinition definition;
    definition.modelsWithHierarchy = {
        looks.model,
        Catalogue::yachtDiceLockYachtDicePadlockModel(),
        // Read right to left, the page is drawn mirrored onto a pad that maps it mirrored.
        platform::QFLocale::writingDirection() == platform::QFLocale::ReadingDirection::rightToLeft
            ? Catalogue::yachtScorePadYachtScorePadFlippedModel()
            : Catalogue::yachtScorePadYachtScorePadModel(),
    };
    definition.modelsFlattened = {
        UI::uiButtonNeutralDefaultUIRoundButtonPlayModel(),
        UI::uiButtonNeutralHoveredUIRoundButtonPlayModel(),
        UI::uiButtonDisabledUIRoundButtonPlayModel(),
        Catalogue::yachtScorePointerScorePointerModel(),
        Catalogue::yachtScoreHoverHoverModel(),
        Catalogue::yachtScoreHighlightHighlightBGModel(),
        Catalogue::yachtScoreHighlightHighlightColumnModel(),
        Catalogue::yachtScoreHighlightHighlightRowModel(),
        Catalogue::yachtScoreHighlightHighlightFrameModel(),
        Catalogue::yachtScoreHighlightHighlightFrameBGModel(),
    };
    using Groups = platform::QFAudioGroupAsset;
    definition.audioGroups = {
        Groups::dieLock(),        Groups::dieUnlock(),      Groups::respawnDie(),
        Groups::oneDieThrow(),    Groups::twoDiceThrow(),   Groups::threeDiceThrow(),
        Groups::fourDiceThrow(),  Groups::fiveDiceThrow(),  Groups::arrangeDice(),
        Groups::diceMovePhysics(), Groups::grab(),          yacht::YachtAudioGroups::scoresheetMarkScore(),
        yacht::YachtAudioGroups::resultYacht(),          yacht::YachtAudioGroups::resultFourOfAKind(),
        yacht::YachtAudioGroups::resultFullHouse(),      yacht::YachtAudioGroups::resultLittleStraight(),
        yacht::YachtAudioGroups::resultBigStraight(),   yacht::YachtAudioGroups::scoresheetPickUp(),
        yacht::YachtAudioGroups::scoresheetPutDown(),
    };
    definition.materials = {yacht::YachtCustomMaterials::yachtScoreHighlight()};
    definition.textures = {platform::QFKlumpTexture{Catalogue::highlightOpacityTexture(), host::TextureSemantic::color}};
    definition.images = scoresheetImages();
    SessionKlump klump = co_await loader->loadAssetKlump(definition);
    const auto& groups = definition.audioGroups;
    manifest.lockAudio = klump.audioGroup(groups[0]);
    manifest.unlockAudio = klump.audioGroup(groups[1]);
    manifest.respawnAudio = klump.audioGroup(groups[2]);
    for (std::size_t n = 0; n < 5; ++n) manifest.throwAudio[n] = klump.audioGroup(groups[3 + n]);
    manifest.alignAudio = klump.audioGroup(groups[8]);
    manifest.shakeAudio = klump.audioGroup(groups[9]);
    manifest.pickUpAudio = klump.audioGroup(groups[10]);
    manifest.scoresheetMarkScoreAudio = klump.audioGroup(groups[11]);
    manifest.scoresheetPickUpAudio = klump.audioGroup(groups[17]);
    manifest.scoresheetPutDownAudio = klump.audioGroup(groups[18]);
    manifest.notableRollAudio = {{yacht::YachtCategory::yacht, klump.audioGroup(groups[12])},
                                 {yacht::YachtCategory::fourOfAKind, klump.audioGroup(groups[13])},
                                 {yacht::YachtCategory::fullHouse, klump.audioGroup(groups[14])},
                                 {yacht::YachtCategory::fourInARow, klump.audioGroup(groups[15])},
                                 {yacht::YachtCategory::fiveInARow, klump.audioGroup(groups[16])}};
    manifest.configuration = configuration;
    manifest.dice = klump.modelWithHierarchy(definition.modelsWithHierarchy[0]);
    manifest.diceLock = klump.modelWithHierarchy(definition.modelsWithHierarchy[1]);
    manifest.scoresheetPadModel = klump.modelWithHierarchy(definition.modelsWithHierarchy[2]);
    manifest.throwButton = klump.modelFlattened(definition.modelsFlattened[0]);
    manifest.throwButtonHovered = klump.modelFlattened(definition.modelsFlattened[1]);
    manifest.throwButtonDisabled = klump.modelFlattened(definition.modelsFlattened[2]);
    const auto& markers = definition.modelsFlattened;
    manifest.scoresheetPointerModel = klump.modelFlattened(markers[3]);
    manifest.scoresheetHoverModel = klump.modelFlattened(markers[4]);
    manifest.scoresheetHighlightBGModel = klump.modelFlattened(markers[5]);
    manifest.scoresheetHighlightColumnModel = klump.modelFlattened(markers[6]);
    manifest.scoresheetHighlightRowModel = klump.modelFlattened(markers[7]);
    manifest.scoresheetHighlightFrameModel = klump.modelFlattened(markers[8]);
    manifest.scoresheetHighlightFrameBGModel = klump.modelFlattened(markers[9]);
    manifest.scoresheetScoreHighlightOpacityTexture = klump.texture(Catalogue::highlightOpacityTexture());
    manifest.scoresheetScoreHighlightMaterial = klump.material(yacht::YachtCustomMaterials::yachtScoreHighlight());
    yacht::YachtScoreSheetTemplates::Pictures page{}, frame{};
    for (std::size_t channel = 0; channel < 5; ++channel) {
        page[channel] = klump.image(definition.images[channel]).get();
        frame[channel] = klump.image(definition.images[5 + channel]).get();
    }
    manifest.scoresheetTemplates = yacht::YachtScoreSheetTemplates::make(page, frame);
    manifest.unlockedMaterial = looks.unlockedMaterial();
    manifest.lockedMaterial = looks.lockedMaterial();
    co_return manifest;
}

host::Task<std::shared_ptr<yacht::YachtGameInstance>>
GameSessionFactory<yacht::Yacht>::makeGameInstance(GameInstanceServices<yacht::Yacht> services) {
    yacht::YachtGameInstance::Dependencies deps;
    deps.configuration = services.configuration;
    deps.playerSlots = services.playerSlots;
    deps.networkSender = services.networkSender;
    std::shared_ptr<platform::AnyHintBox> hintBox, resultBox;
    if (services.inGameUI) {
        hintBox = makeHintBox(*services.inGameUI);
        resultBox = makeResultBox(*services.inGameUI);
        deps.pages = std::make_shared<yacht::YachtOverlayPages>(services.inGameUI, hintBox, resultBox);
        const auto widgets = platform::InGameWidgets::of(*services.inGameUI);
        deps.table.confirmButton = [widgets](std::function<void()> action) {
            return widgets.makeButton(platform::QFString::localized("Yacht.Scoresheet.Confirm"), std::nullopt, std::nullopt,
                                      std::move(action));
        };
        deps.table.closeButton = [widgets](std::function<void()> action) {
            return widgets.makeIconButton(platform::QFIconButtonStyle::close, {}, false, std::move(action));
        };
        deps.table.possibleScoreLabel = [widgets](const platform::QFString& text, const platform::QFLabelStyle& style) {
            return std::shared_ptr<platform::AnyLabel>(widgets.makeLabel(text, style));
        };
    } else
        deps.pages = std::make_shared<LoggingPages>();
    deps.seatPicture = seatPicture;
    deps.gameSaveService = services.saveService;
    deps.achievementManager = services.achievementManager;
    deps.trackMatchEnd = platform::matchEndTracker(services.analytics);
    deps.table.assets = services.assets;
    deps.table.rootEntity = services.gameRoot;
    deps.table.inputCoordinator = services.inputCoordinator;
    deps.table.pickupSynchronizer = services.pickupSynchronizer;
    deps.table.pointsOfInterest = services.pointsOfInterest;
    deps.table.shadows = SimpleAmbientOcclusionHandler::make(true, services.gameRoot, 1.0f);
    deps.table.devicePoseProvider = services.devicePoseProvider;
    // The pad of a device in the hand: picked up, it floats before the viewer (here the camera,
    // which the pose provider follows) and a click beside it puts it down.
    deps.table.scoresheetConfiguration = std::make_shared<yacht::YachtScoresheetConfigurationHandheld>();
    deps.table.throwButton = services.assets->throwButton.entity;
    deps.table.throwButtonHovered = services.assets->throwButtonHovered.entity;
    deps.table.throwButtonDisabled = services.assets->throwButtonDisabled.entity;
    auto instance = yacht::YachtGameInstance::create(std::move(deps), services.creationData);
    if (hintBox && instance) instance->game()->scorePad()->carry(hintBox->entity());
    if (resultBox && instance) {
        resultBox->entity()->setPosition({0.0f, 0.0f, 0.05f});
        instance->game()->resultBoxHolder()->addChild(resultBox->entity());
    }
    co_return instance;
}

} // namespace runner
