#pragma once

#include "games/yacht/visuals/YachtScorePadLooks.hpp"
#include "games/yacht/visuals/YachtScoreSheetData.hpp"
#include "games/yacht/visuals/YachtScoresheetConfiguration.hpp"

#include "host/scene/ModelSortGroupComponent.hpp"
#include "host/async/Spawn.hpp"
#include "host/reactive/PassthroughSubject.hpp"
#include "host/scene/Entity.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/HoverChangePressableListener.hpp"
#include "platform/widgets3d/QFButton.hpp"
#include "platform/widgets3d/QFIconButton.hpp"
#include "platform/widgets3d/QFLabel.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace yacht {

// Set on the touch target of every cell of the score pad: the category of its row and the seat
// of its column, read back when the cell is pressed.
struct YachtScoresheetButtonComponent {
    YachtCategory category;
    std::int64_t player;
};

// A category of a seat's column confirmed on the pad; it never leaves the device.
struct YachtSelectedCategoryMessage {
    std::int64_t player;
    YachtCategory category;
};

// The score pad on the table: a card with a paper page whose picture is drawn at run time from
// the sheet data, a grid of score cells (a row per category, a column per seat) and the markers
// over the page: a pointer above the seat on turn, its column lit while it chooses, the hovered
// row, the selected row with a frame round its cell, and the latest mark. Choosing is two steps:
// a click on an open cell of the active column selects it, the confirm button (where the hint
// box lies) marks it. Over the open cells of the seat on turn, handwritten numbers show what
// each category would score with the dice; they swell one after another while they show. A click
// elsewhere on the pad picks it up; picked up, the page no longer takes clicks, and a click on it
// or anywhere around it (a wide region under the pad) or on its close button puts it down.
// The page is five pictures (colour, metal, relief, roughness, glow) drawn at run time on the
// catalogue's empty page, by a task on the main loop that a newer request cancels; one that
// cannot be drawn keeps its previous pictures and is tried again 0.3 s after every failure until a
// page is put on. Each seat's column is headed by its icon (setPlayerIcon, setBotIcon).
// In a right-to-left language the columns run from the right. Main loop only.
class YachtScorePad final : public platform::HoverChangePressableListener,
                            public std::enable_shared_from_this<YachtScorePad> {
public:
    using Drawer = std::function<host::RgbaBitmap(const YachtScoreSheetData&)>;
    // Makes the confirm button with the action it runs; none: the pad confirms only through
    // confirmSelection().
    using ConfirmButtonMaker =
        std::function<std::shared_ptr<platform::AnyButton>(std::function<void()> action)>;
    using CloseButtonMaker =
        std::function<std::shared_ptr<platform::AnyIconButton>(std::function<void()> action)>;
    using ChannelDrawer = std::function<YachtScoreSheetChannels(const YachtScoreSheetData&)>;
    using LabelMaker = std::function<std::shared_ptr<platform::AnyLabel>(
        const platform::QFString& text, const platform::QFLabelStyle& style)>;

    // The page's size on the table, metres (the model's page).
    static constexpr float pageWidth = 0.24f;
    static constexpr float pageDepth = 0.35f;
    static constexpr float pageHeight = 0.0065f;
    // Where a widget the pad carries (the hint box, the confirm button) lies: just beyond its
    // near edge, between the pad and the dice.
    static constexpr float carriedWidgetZ = pageDepth / 2 + 0.042f;
    // A carried widget that grows (a hint box's header must read larger in a narrow window) grows
    // away from the page: its edge keeps this far from the page's near edge.
    static constexpr float carriedWidgetGap = 0.004f;
    // The pause before a failed drawing is tried again (again after every failure, until a page
    // is put on or a newer request takes its place).
    static constexpr double retryDelay = 0.3;
    // Fades and glides of the markers and the confirm button, seconds.
    static constexpr double highlightFade = 0.2;
    static constexpr float columnOpacity = 0.4f;
    static constexpr float selectionOpacity = 0.4f;
    static constexpr double confirmGrow = 0.15;
    static constexpr double confirmShrink = 0.1;
    static constexpr double pointerGlide = 0.5;
    // The close button grows to this scale while the pad is picked up.
    static constexpr float closeButtonScale = 0.5f;
    static constexpr double closeGrow = 0.15;
    static constexpr double closeShrink = 0.1;
    // The region under the pad that takes a click beside the picked-up pad: its size and how far
    // its top stands above the table (clear of the table, below the page).
    static constexpr float putDownRegionSize = 1.0f;
    static constexpr float putDownRegionHeight = 0.05f;
    static constexpr float putDownRegionTop = 0.00475f;
    // The possible scores' pulse: each number swells to `labelSwell` and back within
    // `labelSwellTime`, the numbers (in row order) `labelStagger` apart, starting `labelPulseStart`
    // into every cycle of `labelPulseCycle`; seconds.
    static constexpr double labelPulseCycle = 1.9;
    static constexpr double labelPulseStart = 1.0;
    static constexpr double labelStagger = 0.5 / 12;
    static constexpr double labelSwellTime = 0.4;
    static constexpr float labelSwell = 1.4f;

    struct Options {
        std::int64_t seats = 4;
        Drawer drawer = drawScoreSheet;
        ConfirmButtonMaker confirmButton;
        // None: the desktop's.
        std::shared_ptr<YachtScoresheetConfiguration> configuration;
        // The page's other channels; none: they keep the paper's.
        ChannelDrawer channels = drawScoreSheetChannels;
        // None: no close button (the pad is put down by a click).
        CloseButtonMaker closeButton;
        // The catalogue's marker models; missing ones are made as plain plates.
        YachtScorePadLooks::Models markerModels;
        // Makes a possible-score label; none: a plain label without the session's shared assets.
        LabelMaker possibleScoreLabel;
        // The empty page and the header frame; none: plain paper.
        std::shared_ptr<const YachtScoreSheetTemplates> templates;
    };

    // `padModel` is cloned; its "YachtScorePadPage" part shows the drawn page.
    static std::shared_ptr<YachtScorePad> make(const std::shared_ptr<host::Entity>& padModel,
                                               std::shared_ptr<platform::AnyInputCoordinator> input,
                                               Options options);
    static std::shared_ptr<YachtScorePad> make(const std::shared_ptr<host::Entity>& padModel,
                                               std::shared_ptr<platform::AnyInputCoordinator> input,
                                               Drawer drawer = drawScoreSheet) {
        Options options;
        options.drawer = std::move(drawer);
        return make(padModel, std::move(input), std::move(options));
    }

    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    const std::shared_ptr<host::TextureResource>& pageTexture() const { return texture_; }
    // The page's five pictures: colour, metal, relief, roughness, glow.
    std::vector<std::shared_ptr<host::TextureResource>> pageTextures() const;
    const YachtScoresheetConfiguration& configuration() const { return *options_.configuration; }
    const YachtScoreSheetData& data() const { return data_; }

    // Shows the data: the markers, the active column and its open cells at once, the page once
    // its drawing has run (on the main loop, soon after). A selection that can no longer be
    // marked is cleared. The columns' headers are the pad's own icons, not the data's.
    void show(YachtScoreSheetData data);
    // Runs the markers' fades and glides.
    void update();
    // Due while a marker fades or glides, a button grows or shrinks, or the possible scores pulse.
    host::FrameDue secondsUntilDue() const;
    // The header of a person's seat (named after its colour) and of a bot's seat; the page is
    // drawn again when a header changes.
    void setPlayerIcon(std::int64_t seat, platform::PlayerColor color,
                       std::shared_ptr<const host::ImageSurface> image = nullptr);
    void setBotIcon(std::int64_t seat, platform::AIColor color,
                    std::shared_ptr<const host::ImageSurface> image = nullptr);
    const std::map<std::int64_t, YachtScoresheetPlayerIcon>& playerIcons() const { return playerIcons_; }
    // The page shows the latest data (no drawing is waiting or running).
    bool isPageCurrent() const { return pageIsCurrent_; }
    void tearDown();
    // Lays the entity (the hint box) beyond the pad's near edge; it moves and turns with the pad
    // and gives way to the confirm button while that shows.
    void carry(const std::shared_ptr<host::Entity>& widget);

    // The selected category, marked when the confirm button is pressed.
    std::optional<YachtCategory> selectedCategory() const { return selected_; }
    // The confirm button's action: sends the selection on `confirmedCategory` when one may be
    // marked.
    void confirmSelection();
    bool isConfirmButtonShowing() const { return confirmShowing_; }

    // One message per accepted press of the confirm button: the seat on turn and its selection.
    host::PassthroughSubject<YachtSelectedCategoryMessage> confirmedCategory;
    // A click on the pad outside an open cell picks it up; picked up, a click on it or beside it,
    // or on its close button, puts it down again.
    std::function<void()> onPickUpOrPutDown;
    // The pad is picked up (the put-down region and the close button come) or put down (they go,
    // with the hover and the selection).
    // Picked up, the page gives up its region (its collider and its listening), so that a click
    // on it reaches the region beside it; put down, it takes them back.
    void setPickedUp(bool pickedUp);
    bool isPickedUp() const { return pickedUp_; }
    // Whether the page's region takes clicks now.
    bool isPickUpRegionAttached() const { return pickUpRegionAttached_; }

    // The cell of a seat and category, the region that picks the pad up, and the markers (for
    // tests and the camera).
    const std::shared_ptr<host::Entity>& scoreButton(std::int64_t seat, YachtCategory category) const;
    const std::shared_ptr<host::Entity>& pickUpRegion() const { return pickUpRegion_; }
    const std::shared_ptr<host::Entity>& confirmButtonHolder() const { return confirmHolder_; }
    const std::shared_ptr<host::Entity>& closeButtonHolder() const { return closeHolder_; }
    // None without a configuration that asks for it.
    const std::shared_ptr<host::Entity>& putDownRegion() const { return putDownRegion_; }
    // Where the close button runs its action (tests press it here).
    void closeButtonPressed();
    struct Markers {
        std::shared_ptr<host::Entity> activePlayer, activeColumn, hoveredRow, selectedRow, selectedCell,
            latestScore;
    };
    const Markers& markers() const { return markers_; }
    // The centre of a cell on the page, in the pad's space.
    host::Vec3 cellCentre(std::int64_t seat, YachtCategory category) const;
    // The possible scores' holder (over the active column, shown while there are any) and the
    // label of a category (shown over its open cell).
    const std::shared_ptr<host::Entity>& possibleScoresEntity() const { return possibleScoresEntity_; }
    const std::shared_ptr<platform::AnyLabel>& possibleScoreLabel(YachtCategory category) const;
    // The looks of a label before it shows a score, and while it shows one.
    static platform::QFLabelStyle possibleScorePlaceholderStyle();
    static platform::QFLabelStyle possibleScoreStyle();

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    void pressedUpPressable(const platform::EntityList& entities) override;
    // An open cell of the seat on turn under the pointer is lit.
    void hoverChanged(const platform::EntityList& entities, bool hovered) override;

private:
    struct ScoreButton {
        std::shared_ptr<host::Entity> entity;
        std::int64_t seat;
        YachtCategory category;
    };

    YachtScorePad(std::shared_ptr<host::Entity> entity, std::shared_ptr<platform::AnyInputCoordinator> input,
                  Options options);
    void buildButtons();
    void buildMarkers();
    std::shared_ptr<host::Entity> addButtonHolder(const std::string& name, const host::Vec3& position);
    std::function<void()> actionWhileAlive(void (YachtScorePad::*press)());
    void buildConfirmButton(const ConfirmButtonMaker& maker);
    void buildCloseButton(const CloseButtonMaker& maker);
    void buildPutDownRegion();
    void buildPossibleScoreLabels();
    platform::QFLabelStyle labelStyle(platform::QFLabelStyle style) const;
    void refreshPossibleScores(const std::map<YachtCategory, std::int64_t>& previous);
    void animatePossibleScoreLabels(double elapsed);
    // When the swells of `count` numbers are all over, seconds into a cycle.
    static double swellsEnd(std::size_t count);
    // When the possible scores' pulse next changes them: every frame while they swell, else at
    // the next cycle's first swell (between swells the numbers rest and nothing is drawn).
    double secondsUntilPulseStep() const;
    void animateButton(host::Entity& holder, bool showing, double changedAt, float fullScale, double grow,
                       double shrink);
    const ScoreButton* buttonOf(const platform::EntityPtr& entity) const;
    bool isOpen(const ScoreButton& button) const;
    void refreshButtons();
    void setHovered(std::optional<YachtCategory> category);
    void select(std::optional<YachtCategory> category);
    // Lays the name of the lit row `category` over its highlight (`ink` the plane laid before,
    // taken off); none: only takes it off.
    void inkName(std::shared_ptr<host::Entity>& ink, std::optional<YachtCategory> category);
    // The column on turn's numbers lifted over its highlight, from the page as it is now; none
    // while the column is not lit.
    void inkColumn();
    // Moves the carried widget away from the page as far as it has grown towards it.
    void keepCarriedOffThePage();
    // Puts what lies on the page in the pad's sort group at its layer.
    void layOn(host::Entity& entity, YachtScorePadLooks::Layer layer) const;
    void setConfirmShowing(bool showing);
    void placeMarkers(std::optional<std::int64_t> previousActive, bool wasChoosing);
    void setIcon(std::int64_t seat, YachtScoresheetPlayerIcon icon);
    void attachPickUpRegion();
    void detachPickUpRegion();
    // Starts drawing the page of the latest data; a drawing still waiting or running is cancelled.
    void regenerateSheet();
    // Puts a drawn page on; false when any of its pictures is missing.
    bool installPage(host::RgbaBitmap colour, std::optional<YachtScoreSheetChannels> channels);
    void animate();

    std::shared_ptr<host::Entity> entity_;
    std::weak_ptr<platform::AnyInputCoordinator> input_;
    Options options_;
    std::shared_ptr<host::TextureResource> texture_;
    std::vector<ScoreButton> buttons_;
    std::shared_ptr<host::Entity> pickUpRegion_;
    bool pickUpRegionAttached_ = false;
    Markers markers_;
    std::shared_ptr<host::Entity> confirmHolder_;
    std::shared_ptr<platform::AnyButton> confirmButton_;
    std::shared_ptr<host::Entity> closeHolder_;
    std::shared_ptr<platform::AnyIconButton> closeButton_;
    std::shared_ptr<host::Entity> putDownRegion_;
    std::shared_ptr<host::Entity> possibleScoresEntity_;
    std::map<YachtCategory, std::shared_ptr<platform::AnyLabel>> possibleScoreLabels_;
    // The score each label shows, so that a label is rewritten only when its score changes.
    std::map<YachtCategory, std::int64_t> labelledScores_;
    double possibleScoresShownAt_ = -1e9;
    std::vector<std::shared_ptr<host::TextureResource>> channelTextures_;
    bool pickedUp_ = false;
    struct HeaderKey {
        std::vector<YachtScoresheetPlayerIcon> columns;
        std::optional<std::int64_t> activeSeat;
        bool rightToLeft = false;
        friend bool operator==(const HeaderKey&, const HeaderKey&) = default;
    };
    std::optional<HeaderKey> drawnHeader_;
    double closeChangedAt_ = -1e9;
    std::weak_ptr<host::Entity> carried_;
    YachtScoreSheetData data_;
    std::set<YachtCategory> open_;
    std::optional<YachtCategory> hovered_, selected_;
    std::shared_ptr<host::Entity> hoveredInk_, selectedInk_, columnInk_;
    // The plates, inks and labels on the page draw in their layers' order, bottom to top.
    std::shared_ptr<const host::ModelSortGroup> sortGroup_ = std::make_shared<const host::ModelSortGroup>();
    std::map<std::int64_t, YachtScoresheetPlayerIcon> playerIcons_;
    host::AnyTask redrawTask_;
    bool pageIsCurrent_ = false;
    int failures_ = 0;
    bool confirmShowing_ = false;
    double confirmChangedAt_ = -1e9;
    double columnLitAt_ = -1e9, selectedAt_ = -1e9;
    float columnOpacity_ = 0.0f, selectionOpacity_ = 0.0f;
    host::Vec3 pointerFrom_{0.0f}, pointerTo_{0.0f};
    double pointerMovedAt_ = -1e9;
};

} // namespace yacht
