/*
 * Builds the score pad as a scene entity and keeps it in step with the game's data. make() clones
 * the model, gives its page placeholder pictures, then adds cells, click regions, markers and
 * buttons before asking for the first page. From then on show() is the way in for data: it fills
 * in the pad's own headers, updates markers and open cells at once, and starts a redraw only when
 * the data differs. The redraw is a cancellable main loop task that works in steps and hands its
 * pictures to installPage(), which swaps them into the textures the material already uses. Picking
 * up and putting down trades the page's click region against a wide slab under the pad.
 */
#include "games/yacht/visuals/YachtScorePad.hpp"

#include "games/yacht/visuals/YachtScorePadLooks.hpp"

#include "host/async/Cancellation.hpp"
#include "host/async/MainLoop.hpp"
#include "host/async/Sleep.hpp"
#include "host/async/Task.hpp"
#include "host/scene/CollisionComponent.hpp"
#include "host/scene/ModelEntity.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include <cmath>
#include <numbers>

namespace yacht {

namespace {

using L = YachtScoreSheetLayout;
using Looks = YachtScorePadLooks;

// The page is seen a third of its drawn size as the pad lies on the table: its pictures are sampled
// as crisp text is, or the names' thin strokes fade into the paper.
std::shared_ptr<host::TextureResource>
blankPage(std::uint8_t r, std::uint8_t g, std::uint8_t b,
          host::TextureSemantic semantic = host::TextureSemantic::color) {
    // A 4 by 4 picture of one opaque colour stands in until a page is drawn. The loop appends 16
    // pixels of four bytes, 64 bytes in all, to match that size.
    host::RgbaBitmap blank{4, 4, {}};
    for (int n = 0; n < 16; ++n)
        blank.pixels.insert(blank.pixels.end(), {r, g, b, 255});
    return host::TextureResource::make(std::move(blank), semantic, host::TextureWrap::repeat,
                                       host::crispTextMipBias);
}

// The page's material takes the five pictures: colour, metal, relief, roughness, glow.
void dressPage(host::Entity& pad, const std::shared_ptr<host::TextureResource>& baseColor,
               const std::vector<std::shared_ptr<host::TextureResource>>& channels) {
    // `channels` must hold at least four textures in the order metal, relief, roughness, glow;
    // installPage() relies on the same indexes. A model without a usable page part stops the
    // program here instead of showing a blank pad later.
    auto page = pad.findEntity("YachtScorePadPage");
    if (!page)
        platform::fatalError("The score pad has no page YachtScorePadPage");
    if (!page->isModelEntity())
        platform::fatalError("Scoresheet is not a valid ModelEntity");
    // The cast is unchecked, so it depends on the isModelEntity() test just before it.
    auto* model = static_cast<host::ModelEntity&>(*page).model();
    if (model == nullptr || model->materials.empty())
        platform::fatalError("The score pad's page has no material");
    host::PhysicallyBasedMaterial paper;
    paper.baseColor.texture = host::MaterialTexture{baseColor};
    paper.metallic = {1.0f, host::MaterialTexture{channels[0]}};
    paper.normal.texture = host::MaterialTexture{channels[1]};
    paper.roughness = {1.0f, host::MaterialTexture{channels[2]}};
    paper.emissiveColor = {host::Color::black(), host::MaterialTexture{channels[3]}};
    // Paper: hardly any reflection that would wash the ink out.
    paper.specular.scale = 0.01f;
    // Only the first material slot is replaced. The material refers to the texture objects
    // themselves, so later pages arrive by replacing the textures' contents, without dressing the
    // page again.
    model->materials[0] = paper;
}

// A thin box lying flat: size.x runs along x and size.y along z, with 0.0001 of thickness in y. A
// size of {0.04, 0.01} gives a box of 0.04 by 0.0001 by 0.01.
std::shared_ptr<host::ModelEntity> plate(const std::string& name, host::Vec2 size, host::Material material) {
    return host::ModelEntity::make(
        name, {host::MeshResource::generateBox({size.x, 0.0001f, size.y}), {std::move(material)}});
}

// The offset moves the shape relative to the entity's origin, so a region can sit at page height
// while its entity stays at the pad's origin.
void setCollider(host::Entity& entity, host::Vec3 size, host::Vec3 offset = host::Vec3(0.0f)) {
    host::CollisionComponent collision;
    collision.shapes.push_back(host::ShapeResource::generateBox(size)->offsetBy(offset));
    entity.set(collision);
}

} // namespace

// Construction has two phases because the build steps and the redraw task use shared_from_this()
// or weak_from_this(), which need an owning shared_ptr and so cannot work in the constructor. The
// order matters too: buildButtons() creates the pick-up region, and both the close button and the
// put-down region are left out when that region is null.
std::shared_ptr<YachtScorePad> YachtScorePad::make(const std::shared_ptr<host::Entity>& padModel,
                                                   std::shared_ptr<platform::AnyInputCoordinator> input,
                                                   Options options) {
    auto entity = padModel->clone(true);
    entity->setName("Yacht Main Scoresheet Model");
    // Copied before `options` is moved into the constructor. The close button's maker is read from
    // the pad's own options_ instead.
    const ConfirmButtonMaker maker = options.confirmButton;
    std::shared_ptr<YachtScorePad> pad(
        new YachtScorePad(std::move(entity), std::move(input), std::move(options)));
    pad->buildButtons();
    pad->buildMarkers();
    pad->buildConfirmButton(maker);
    pad->buildCloseButton(pad->options_.closeButton);
    pad->buildPutDownRegion();
    pad->buildPossibleScoreLabels();
    // The first page: the empty sheet with the seats' headers.
    pad->regenerateSheet();
    return pad;
}

// The coordinator is kept as a weak reference, so the pad does not prolong its life; every use has
// to lock it and cope with its absence.
YachtScorePad::YachtScorePad(std::shared_ptr<host::Entity> entity,
                             std::shared_ptr<platform::AnyInputCoordinator> input, Options options)
    : entity_(std::move(entity)), input_(input), options_(std::move(options)) {
    // Everything that divides the page into columns or indexes by seat uses this clamped count: 0
    // becomes 1, and 6 becomes 4.
    options_.seats = std::clamp<std::int64_t>(options_.seats, 1, 4);
    // After this the configuration is never null, which is why the other methods dereference it
    // unchecked.
    if (!options_.configuration)
        options_.configuration = std::make_shared<YachtScoresheetConfigurationDesktop>();
    texture_ = blankPage(255, 255, 255);
    // Metal, relief, roughness, glow, in the order dressPage() expects. The relief colour (128,
    // 128, 255) is the usual encoding of a flat surface.
    channelTextures_ = {blankPage(0, 0, 0), blankPage(128, 128, 255, host::TextureSemantic::normal),
                        blankPage(224, 224, 224, host::TextureSemantic::raw), blankPage(0, 0, 0)};
    dressPage(*entity_, texture_, channelTextures_);
}

// These are the live textures, not copies: a holder sees each new page as installPage() replaces
// their contents.
std::vector<std::shared_ptr<host::TextureResource>> YachtScorePad::pageTextures() const {
    std::vector<std::shared_ptr<host::TextureResource>> textures{texture_};
    textures.insert(textures.end(), channelTextures_.begin(), channelTextures_.end());
    return textures;
}

// The centre is worked out in the sheet's drawing coordinates, mirrored for right-to-left, and
// then converted to the pad's space, where the sheet's y becomes z. The seat is not range checked
// here, and a negative one would turn into a huge column index, so callers must pass a seat the
// pad has.
host::Vec3 YachtScorePad::cellCentre(std::int64_t seat, YachtCategory category) const {
    const auto columns = static_cast<std::size_t>(options_.seats);
    const double x =
        L::mirroredX(L::columnLeft(columns, static_cast<std::size_t>(seat)) + L::columnWidth(columns) / 2,
                     0.0, options_.configuration->isRightToLeft());
    const double y = L::rowTop(category) + L::rowHeight / 2;
    return {Looks::pageX(x), pageHeight, Looks::pageZ(y)};
}

// One cell per seat and category; a cell shows (a grey plate) and takes clicks only while it is
// open for the seat on turn. Under them the whole page is the region that picks the pad up.
void YachtScorePad::buildButtons() {
    // If the coordinator is already gone the cells are still built, but nothing listens to them.
    auto input = input_.lock();
    const host::Vec2 cell = Looks::cellSize(static_cast<std::size_t>(options_.seats));
    for (std::int64_t seat = 0; seat < options_.seats; ++seat) {
        for (YachtCategory category : allYachtCategories) {
            // The visible plate covers 92% of the cell in each direction while the collider below
            // takes the full cell: a cell 0.05 wide shows a plate of 0.046 but reacts across all
            // 0.05.
            auto button = plate("Score Button (Row: " + std::to_string(row(category)) +
                                    ", Col: " + std::to_string(seat) + ")",
                                cell * 0.92f, Looks::cellPlate());
            button->setPosition(cellCentre(seat, category) + host::Vec3(0.0f, Looks::buttonLift, 0.0f));
            setCollider(*button, {cell.x, 0.0025f, cell.y});
            button->setEnabled(false);
            layOn(*button, Looks::Layer::cells);
            // Ties the touch target to its row and column, so the entity itself tells which cell
            // was hit.
            button->set(YachtScoresheetButtonComponent{category, seat});
            entity_->addChild(button);
            buttons_.push_back({button, seat, category});
            if (input)
                input->listen(button, platform::InputHandlerType::pressable(shared_from_this()));
        }
    }
    // A pad that stays on the table is never picked up.
    if (options_.configuration->pickupMode() == ScoresheetPickUpMode::stayOnTable)
        return;
    // Reached only when the pad can be picked up. Otherwise pickUpRegion_ stays null, and that
    // null is what makes setPickedUp(), the attach and detach steps, the close button and the
    // put-down region do nothing.
    pickUpRegion_ = host::Entity::make("Pick Up Region");
    entity_->addChild(pickUpRegion_);
    attachPickUpRegion();
}

void YachtScorePad::attachPickUpRegion() {
    // The flag makes a repeated call harmless: the region is not registered with the coordinator
    // twice.
    if (!pickUpRegion_ || pickUpRegionAttached_)
        return;
    // The box is centred at 0.0065 - 0.0005 = 0.006 and is 0.002 thick, so it spans 0.005 to 0.007
    // in y. That keeps it above the put-down slab, whose top is at 0.00475.
    setCollider(*pickUpRegion_, {pageWidth, 0.002f, pageDepth}, {0.0f, pageHeight - 0.0005f, 0.0f});
    if (auto input = input_.lock())
        input->listen(pickUpRegion_, platform::InputHandlerType::pressable(shared_from_this()));
    pickUpRegionAttached_ = true;
}

void YachtScorePad::detachPickUpRegion() {
    if (!pickUpRegion_ || !pickUpRegionAttached_)
        return;
    if (auto input = input_.lock())
        input->stopListening(pickUpRegion_);
    // Stopping the listening is not enough: the collider has to go as well, or it would still lie
    // between the pointer and the put-down slab. This happens even when the coordinator is gone.
    pickUpRegion_->remove<host::CollisionComponent>();
    pickUpRegionAttached_ = false;
}

// A wide slab under the pad, its top just above the table: while the pad is picked up, a click
// anywhere around it lands here and puts it down.
void YachtScorePad::buildPutDownRegion() {
    if (!options_.configuration->putDownWhenClickingOutsideScoresheet() || !pickUpRegion_)
        return;
    putDownRegion_ = host::Entity::make("Put Down Region");
    setCollider(*putDownRegion_, {putDownRegionSize, putDownRegionHeight, putDownRegionSize});
    // The position is the slab's centre, half its height below the wanted top: 0.00475 - 0.025 =
    // -0.02025, so it reaches from -0.04525 up to 0.00475. As a child of the pad it moves and
    // turns along with it.
    putDownRegion_->setPosition({0.0f, putDownRegionTop - putDownRegionHeight / 2, 0.0f});
    // Unlike the pick-up region, this one is registered once and then switched through its enabled
    // state by setPickedUp().
    putDownRegion_->setEnabled(false);
    entity_->addChild(putDownRegion_);
    if (auto input = input_.lock())
        input->listen(putDownRegion_, platform::InputHandlerType::pressable(shared_from_this()));
}

void YachtScorePad::buildMarkers() {
    const auto columns = static_cast<std::size_t>(options_.seats);
    const host::Vec2 cell = Looks::cellSize(columns);
    const float rowWidth = pageWidth - 0.012f;
    const auto& models = options_.markerModels;
    // The pointer's size depends on its source: a supplied model gets 0.4 of the cell's width and
    // a depth of 0.008, the plain plate 0.6 of the width and a depth of 0.0025.
    markers_.activePlayer =
        Looks::marker("Active Player Marker", models.pointer,
                      models.pointer ? host::Vec2(cell.x * 0.4f, 0.008f) : host::Vec2(cell.x * 0.6f, 0.0025f),
                      Looks::pointer());
    markers_.activeColumn = Looks::marker("Active Player Highlight", models.column,
                                          {cell.x, Looks::columnDepth()}, Looks::highlight(0.0f, models));
    markers_.hoveredRow =
        Looks::marker("Score Row Hover Marker", models.hover, {rowWidth, cell.y}, Looks::hover());
    markers_.selectedRow = Looks::marker("Score Selection Marker", models.row, {rowWidth, cell.y},
                                         Looks::highlight(0.0f, models));
    markers_.selectedCell = Looks::frame("Score Selection Frame", cell, models);
    markers_.latestScore =
        Looks::marker("Recent Score Marker", models.latestScore, cell * 0.92f, Looks::latestScore());
    using Layer = Looks::Layer;
    // The markers overlap one another and the cells at nearly the same height, so each one gets a
    // layer that settles what is drawn on top. All start hidden.
    for (const auto& [marker, layer] :
         {std::pair{markers_.activePlayer, Layer::pointer}, std::pair{markers_.activeColumn, Layer::column},
          std::pair{markers_.hoveredRow, Layer::hover}, std::pair{markers_.selectedRow, Layer::selection},
          std::pair{markers_.selectedCell, Layer::frame}, std::pair{markers_.latestScore, Layer::latest}}) {
        marker->setEnabled(false);
        layOn(*marker, layer);
        entity_->addChild(marker);
    }
    markers_.activePlayer->setEnabled(true);
    // The pointer is the one marker shown from the start, over seat 0. Start and end of its glide
    // are equal, so it rests there until the seat on turn changes.
    pointerTo_ = pointerFrom_ = Looks::pointerPosition(columns, 0, options_.configuration->isRightToLeft());
    markers_.activePlayer->setPosition(pointerTo_);
}

// A hidden holder for a button laid back so that it faces up from the table, as the hint box
// does (the button itself faces +z); hidden and shrunk until the button is shown.
std::shared_ptr<host::Entity> YachtScorePad::addButtonHolder(const std::string& name,
                                                             const host::Vec3& position) {
    auto holder = host::Entity::make(name);
    holder->setPosition(position);
    // A quarter turn of -90 degrees about x carries the button's +z face to +y, which is up from
    // the page.
    holder->setOrientation(glm::angleAxis(-std::numbers::pi_v<float> / 2, host::Vec3(1.0f, 0.0f, 0.0f)));
    // Tiny rather than zero, since a zero scale would make the transform impossible to invert.
    holder->setScale(host::Vec3(0.001f));
    holder->setEnabled(false);
    entity_->addChild(holder);
    return holder;
}

// A button's action: `press` on this pad while the pad lives.
std::function<void()> YachtScorePad::actionWhileAlive(void (YachtScorePad::*press)()) {
    // The action captures the pad weakly because the pad owns the button that receives it; a
    // shared capture could make the two keep each other alive. A press after the pad is gone does
    // nothing.
    return [weak = weak_from_this(), press] {
        if (auto pad = weak.lock())
            (pad.get()->*press)();
    };
}

void YachtScorePad::buildConfirmButton(const ConfirmButtonMaker& maker) {
    // The holder exists even without a maker, so code that reaches for confirmHolder_ finds an
    // entity in either case. The maker may also return null, which leaves the holder empty.
    confirmHolder_ = addButtonHolder("Confirm Button Holder", {0.0f, pageHeight, carriedWidgetZ});
    if (!maker)
        return;
    confirmButton_ = maker(actionWhileAlive(&YachtScorePad::confirmSelection));
    if (confirmButton_)
        confirmHolder_->addChild(confirmButton_->entity());
}

// At the pad's far corner, shown only while the pad is picked up.
void YachtScorePad::buildCloseButton(const CloseButtonMaker& maker) {
    // The corner works out as x = 0.12 - 0.012 = 0.108 and z = -0.175 + 0.012 = -0.163. The holder
    // is made before the early return because setPickedUp() uses it without a null check.
    closeHolder_ = addButtonHolder("Close Button Holder",
                                   {pageWidth / 2 - 0.012f, pageHeight + 0.001f, -pageDepth / 2 + 0.012f});
    if (!maker || !pickUpRegion_)
        return;
    closeButton_ = maker(actionWhileAlive(&YachtScorePad::closeButtonPressed));
    if (closeButton_)
        closeHolder_->addChild(closeButton_->entity());
}

void YachtScorePad::closeButtonPressed() {
    // Ignores a press that arrives once the pad is down, for example while the button is still
    // shrinking. The pad's state is not changed here: the callback's owner decides and reports
    // back through setPickedUp().
    if (pickedUp_ && onPickUpOrPutDown)
        onPickUpOrPutDown();
}

void YachtScorePad::setPickedUp(bool pickedUp) {
    // Repeating the current state must not restart the close button's animation or clear the
    // selection, so it returns early.
    if (pickedUp_ == pickedUp || !pickUpRegion_)
        return;
    pickedUp_ = pickedUp;
    if (putDownRegion_)
        putDownRegion_->setEnabled(pickedUp);
    // Marks the moment from which the close button grows or shrinks.
    closeChangedAt_ = host::MainLoop::current().now();
    if (pickedUp) {
        detachPickUpRegion();
        // The holder is enabled at once so that its growth can be seen. On putting down it is not
        // disabled here, which leaves the shrinking visible.
        closeHolder_->setEnabled(true);
        return;
    }
    attachPickUpRegion();
    setHovered(std::nullopt);
    select(std::nullopt);
}

void YachtScorePad::carry(const std::shared_ptr<host::Entity>& widget) {
    widget->setPosition({0.0f, pageHeight, carriedWidgetZ});
    // The widget and the confirm button's holder lie at the same spot, so only one may show; a
    // widget carried while the button is up starts hidden.
    widget->setEnabled(!confirmShowing_);
    entity_->addChild(widget);
    // carried_ is a weak reference, so this member does not keep the widget alive.
    carried_ = widget;
}

// Asking for a seat or category outside the grid is a programming error and ends the program;
// there is no null result to test for.
const std::shared_ptr<host::Entity>& YachtScorePad::scoreButton(std::int64_t seat,
                                                                YachtCategory category) const {
    for (const auto& button : buttons_) {
        if (button.seat == seat && button.category == category)
            return button.entity;
    }
    platform::fatalError("The score pad has no cell for seat " + std::to_string(seat) + " and " +
                         std::string(rawValue(category)));
}

void YachtScorePad::setPlayerIcon(std::int64_t seat, platform::PlayerColor color,
                                  std::shared_ptr<const host::ImageSurface> image) {
    setIcon(seat, YachtScoresheetPlayerIcon::player(color, std::move(image)));
}

void YachtScorePad::setBotIcon(std::int64_t seat, platform::AIColor color,
                               std::shared_ptr<const host::ImageSurface> image) {
    setIcon(seat, YachtScoresheetPlayerIcon::bot(color, std::move(image)));
}

void YachtScorePad::setIcon(std::int64_t seat, YachtScoresheetPlayerIcon icon) {
    // show() uses these seats as indexes into data.columns, so one outside the pad must never
    // enter the map.
    if (seat < 0 || seat >= options_.seats)
        return;
    auto found = playerIcons_.find(seat);
    if (found != playerIcons_.end() && found->second == icon)
        return;
    playerIcons_[seat] = std::move(icon);
    // Passes a copy of the current data through show(), which rebuilds the headers from
    // playerIcons_, finds them different from data_ and so redraws the page.
    show(data_);
}

void YachtScorePad::show(YachtScoreSheetData data) {
    // The caller's values for these fields are overwritten before the comparison below. Otherwise
    // data without the pad's own headers would look changed at each call and redraw the page every
    // time.
    data.rightToLeft = options_.configuration->isRightToLeft();
    data.templates = options_.templates;
    data.columns.assign(static_cast<std::size_t>(options_.seats), YachtScoresheetPlayerIcon{});
    for (const auto& [seat, icon] : playerIcons_)
        data.columns[static_cast<std::size_t>(seat)] = icon;
    // The old values are saved before data_ is replaced; the steps below need them to tell a
    // change from a repeated showing of the same data.
    const auto previousActive = data_.activeSeat;
    const bool wasChoosing = data_.pressable;
    const auto previousPossibleScores = data_.possibleScores;
    if (data != data_) {
        data_ = std::move(data);
        regenerateSheet();
    }
    // Possible scores alone do not open a cell: with scores for two categories but pressable
    // false, open_ stays empty and no cell can be chosen.
    open_.clear();
    if (data_.pressable) {
        for (const auto& [category, points] : data_.possibleScores)
            open_.insert(category);
    }
    // A change of seat clears the selection even if the category is also open to the next player.
    // If seat 0 has fours selected and the turn passes to seat 1, fours must not carry over as
    // seat 1's choice.
    if (previousActive != data_.activeSeat || (selected_ && !open_.contains(*selected_)))
        select(std::nullopt);
    if (hovered_ && !open_.contains(*hovered_))
        setHovered(std::nullopt);
    // Only the step from not choosing to choosing restarts the fade from zero; restarting at each
    // call would hold the column dark while frames keep coming.
    if (data_.pressable && !wasChoosing) {
        columnLitAt_ = host::MainLoop::current().now();
        columnOpacity_ = 0.0f;
        Looks::setHighlightOpacity(*markers_.activeColumn, 0.0f, options_.markerModels);
    }
    placeMarkers(previousActive, wasChoosing);
    refreshButtons();
    refreshPossibleScores(previousPossibleScores);
}

void YachtScorePad::placeMarkers(std::optional<std::int64_t> previousActive, bool wasChoosing) {
    const auto columns = static_cast<std::size_t>(options_.seats);
    // With no seat on turn the positions fall back to seat 0, so they still have a valid column,
    // and the pointer is hidden below.
    const std::int64_t active = data_.activeSeat.value_or(0);
    if (data_.activeSeat != previousActive) {
        // The glide starts from where the pointer is now, not from its last target, so a turn that
        // changes in mid-glide causes no jump.
        pointerFrom_ = markers_.activePlayer->position();
        pointerTo_ = Looks::pointerPosition(columns, static_cast<std::size_t>(active),
                                            options_.configuration->isRightToLeft());
        pointerMovedAt_ = host::MainLoop::current().now();
    }
    markers_.activePlayer->setEnabled(data_.activeSeat.has_value());
    // Only x is used from this centre; ones serves as an arbitrary row, since x does not depend on
    // the category.
    const host::Vec3 column = cellCentre(active, YachtCategory::ones);
    markers_.activeColumn->setPosition({column.x, pageHeight + Looks::columnLift, Looks::columnCentreZ()});
    markers_.activeColumn->setEnabled(data_.pressable);
    // The column's ink is cut from the page: only when another column is lit (a new page inks
    // it on its own), not at every showing of the same data, which comes each frame.
    if (data_.activeSeat != previousActive || data_.pressable != wasChoosing)
        inkColumn();
    // Both halves of the latest mark must be present and the seat must exist on this pad before
    // cellCentre() is called with it.
    const bool latest = data_.latestSeat && data_.latestCategory && *data_.latestSeat >= 0 &&
                        *data_.latestSeat < options_.seats;
    markers_.latestScore->setEnabled(latest);
    if (latest) {
        markers_.latestScore->setPosition(cellCentre(*data_.latestSeat, *data_.latestCategory) +
                                          host::Vec3(0.0f, Looks::latestLift, 0.0f));
    }
}

void YachtScorePad::update() {
    animate();
}

// Cancelling the earlier task keeps an older request from finishing late and covering a newer
// page. The page counts as out of date from here until installPage() succeeds.
void YachtScorePad::regenerateSheet() {
    if (redrawTask_.isValid() && !redrawTask_.isFinished())
        redrawTask_.cancel();
    pageIsCurrent_ = false;
    failures_ = 0;
    std::weak_ptr<YachtScorePad> weak = weak_from_this();
    // Holds the pad weakly between its steps; its first step runs after the current frame's
    // other requests, so only the last of them draws.
    redrawTask_ = host::spawn([weak, requested = data_]() -> host::Task<void> {
        // The data of the request; a retry draws the latest data.
        YachtScoreSheetData data = requested;
        for (;;) {
            // Checked again after each yield, because a newer request or tearDown() may have
            // cancelled the task while it was suspended.
            if (host::isCancelled())
                co_return;
            host::RgbaBitmap colour;
            // The strong reference lives only inside this block and is released before the next
            // co_await, so a suspended redraw never keeps the pad alive.
            if (auto pad = weak.lock()) {
                if (pad->options_.drawer)
                    colour = pad->options_.drawer(data);
            } else {
                co_return;
            }
            // Yielding between the drawing steps lets the main loop run other work instead of
            // doing the whole page in one stretch.
            co_await host::yieldNow();
            if (host::isCancelled())
                co_return;
            // Left empty, this means the headers have not changed and the four textures keep their
            // contents. A new score for the same seat redraws the colour alone; a change of the
            // active seat redraws all five.
            std::optional<YachtScoreSheetChannels> channels;
            if (auto pad = weak.lock()) {
                // The other channels show only the headers: drawn again only when those change.
                const HeaderKey header{data.columns, data.activeSeat, data.rightToLeft};
                if (pad->options_.channels && colour.isValid() && header != pad->drawnHeader_) {
                    channels = pad->options_.channels(data);
                }
            } else {
                co_return;
            }
            co_await host::yieldNow();
            if (host::isCancelled())
                co_return;
            double pause = 0;
            if (auto pad = weak.lock()) {
                const bool headersDrawn = channels.has_value();
                if (pad->installPage(std::move(colour), std::move(channels))) {
                    // The key is stored only after the pictures are on the page, so a failed
                    // attempt leaves the old key and the retry draws the channels again.
                    if (headersDrawn)
                        pad->drawnHeader_ = HeaderKey{data.columns, data.activeSeat, data.rightToLeft};
                    pad->pageIsCurrent_ = true;
                    pad->failures_ = 0;
                    co_return;
                }
                // The pictures could not be made (a texture takes any picture that was).
                platform::logMessage("Failed to create CGImages for scoresheet textures",
                                     platform::LogCategory::deinit);
                ++pad->failures_;
                pause = retryDelay;
            } else {
                co_return;
            }
            // A false result ends the task without another attempt.
            if (!co_await host::trySleepFor(pause))
                co_return;
            platform::logMessage("Attempting to retry building scoresheet after hitting an error...",
                                 platform::LogCategory::deinit);
            if (auto pad = weak.lock()) {
                data = pad->data_;
            } else {
                co_return;
            }
        }
    });
}

// All five or none: a page whose glow showed other seats than its colour would mislead.
bool YachtScorePad::installPage(host::RgbaBitmap colour, std::optional<YachtScoreSheetChannels> channels) {
    // Absent channels count as fine, since the present ones stay; if they were drawn, all four
    // must be valid.
    const bool channelsDrawn = !channels || (channels->metallic.isValid() && channels->normal.isValid() &&
                                             channels->roughness.isValid() && channels->emissive.isValid());
    // The order of the tests matters: replace() comes last, so the colour texture is touched only
    // when every other picture has passed. A failure before that leaves the page as it was.
    if (!colour.isValid() || !channelsDrawn || !texture_->replace(std::move(colour)))
        return false;
    if (channels) {
        channelTextures_[0]->replace(std::move(channels->metallic));
        channelTextures_[1]->replace(std::move(channels->normal));
        channelTextures_[2]->replace(std::move(channels->roughness));
        channelTextures_[3]->replace(std::move(channels->emissive));
    }
    // The lit rows' names from the new page.
    inkName(hoveredInk_, hovered_);
    // The inks are taken from the page's picture, so they must be laid again after the textures
    // are replaced, or they would show the previous page's names and numbers.
    inkName(selectedInk_, selected_);
    inkColumn();
    return true;
}

void YachtScorePad::tearDown() {
    // Stops the redraw first, so that it cannot install a page on a pad being taken down.
    if (redrawTask_.isValid() && !redrawTask_.isFinished())
        redrawTask_.cancel();
    if (auto input = input_.lock()) {
        for (const auto& button : buttons_)
            input->stopListening(button.entity);
        // Only while attached: detachPickUpRegion() has already ended the listening of a picked-up
        // pad.
        if (pickUpRegion_ && pickUpRegionAttached_)
            input->stopListening(pickUpRegion_);
        if (putDownRegion_)
            input->stopListening(putDownRegion_);
    }
    if (confirmButton_)
        confirmButton_->remove();
    // Resetting the pointer lets tearDown() run twice without removing the button again; the close
    // button is handled the same way.
    confirmButton_.reset();
    if (closeButton_)
        closeButton_->remove();
    closeButton_.reset();
}

} // namespace yacht
