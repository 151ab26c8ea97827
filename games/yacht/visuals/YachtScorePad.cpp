#include "games/yacht/visuals/YachtScorePad.hpp"

#include "host/async/MainLoop.hpp"
#include "host/scene/CollisionComponent.hpp"
#include "host/scene/ModelEntity.hpp"
#include "platform/input/PressableInputSessions.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include <cmath>

namespace yacht {

namespace {

using L = YachtScoreSheetLayout;

// The page's z (towards the seat) of a texture row.
float pageZ(double textureY) {
    return static_cast<float>(-YachtScorePad::pageDepth / 2 + textureY / L::height * YachtScorePad::pageDepth);
}

void dressPage(host::Entity& pad, const std::shared_ptr<host::TextureResource>& texture) {
    auto page = pad.findEntity("YachtScorePadPage");
    if (!page || !page->isModelEntity()) platform::fatalError("The score pad has no page YachtScorePadPage");
    auto* model = static_cast<host::ModelEntity&>(*page).model();
    if (model == nullptr || model->materials.empty()) platform::fatalError("The score pad's page has no material");
    // The page is paper: matte, no reflections that would wash the ink out.
    host::PhysicallyBasedMaterial paper;
    paper.baseColor.texture = host::MaterialTexture{texture};
    paper.roughness.scale = 1.0f;
    paper.specular.scale = 0.1f;
    model->materials[0] = paper;
}

} // namespace

std::shared_ptr<YachtScorePad> YachtScorePad::make(const std::shared_ptr<host::Entity>& padModel,
                                                   std::shared_ptr<platform::AnyInputCoordinator> input,
                                                   Drawer drawer) {
    auto entity = padModel->clone(true);
    entity->setName("Yacht Score Pad");
    std::shared_ptr<YachtScorePad> pad(new YachtScorePad(std::move(entity), std::move(input), std::move(drawer)));
    pad->buildRows();
    return pad;
}

YachtScorePad::YachtScorePad(std::shared_ptr<host::Entity> entity, std::shared_ptr<platform::AnyInputCoordinator> input,
                             Drawer drawer)
    : entity_(std::move(entity)), input_(input), drawer_(std::move(drawer)) {
    host::RgbaBitmap blank{4, 4, std::vector<std::uint8_t>(64, 255)};
    texture_ = host::TextureResource::make(std::move(blank));
    dressPage(*entity_, texture_);
}

void YachtScorePad::buildRows() {
    auto input = input_.lock();
    for (YachtCategory category : allYachtCategories) {
        auto row = host::Entity::make("Yacht Score Row " + std::string(rawValue(category)));
        const double top = L::rowTop(category);
        row->setPosition({0.0f, pageHeight, (pageZ(top) + pageZ(top + L::rowHeight)) / 2});
        host::CollisionComponent collision;
        const float depth = static_cast<float>(L::rowHeight / L::height * pageDepth);
        collision.shapes.push_back(host::ShapeResource::generateBox({pageWidth, 0.002f, depth}));
        row->set(collision);
        entity_->addChild(row);
        rows_.emplace_back(category, row);
        if (input) input->listen(row, platform::InputHandlerType::pressable(shared_from_this()));
    }
}

void YachtScorePad::carry(const std::shared_ptr<host::Entity>& widget) {
    widget->setPosition({0.0f, pageHeight, carriedWidgetZ});
    entity_->addChild(widget);
}

const std::shared_ptr<host::Entity>& YachtScorePad::rowEntity(YachtCategory category) const {
    for (const auto& [c, entity] : rows_) {
        if (c == category) return entity;
    }
    platform::fatalError("The score pad has no row for " + std::string(rawValue(category)));
}

std::optional<YachtCategory> YachtScorePad::categoryOf(const host::Entity& entity) const {
    for (const auto& [category, row] : rows_) {
        if (row.get() == &entity) return category;
    }
    return std::nullopt;
}

void YachtScorePad::show(YachtScoreSheetData data) {
    data.hoveredCategory = data_.hoveredCategory;
    if (data == data_) return;
    data_ = std::move(data);
    dirty_ = true;
    failures_ = 0;
    nextAttempt_ = 0;
}

void YachtScorePad::update() {
    if (!dirty_) return;
    const double now = host::MainLoop::current().now();
    if (now < nextAttempt_) return;
    host::RgbaBitmap bitmap = drawer_ ? drawer_(data_) : host::RgbaBitmap{};
    if (bitmap.isValid() && texture_->replace(std::move(bitmap))) {
        dirty_ = false;
        failures_ = 0;
        return;
    }
    ++failures_;
    if (failures_ > maximumRetries) {
        platform::logMessage("Gave up drawing the score pad after " + std::to_string(failures_) +
                                 " attempts; it keeps its previous page",
                             platform::LogCategory::deinit);
        dirty_ = false;
        return;
    }
    nextAttempt_ = now + firstRetryDelay * std::pow(2.0, failures_ - 1);
    platform::logMessage("Could not draw the score pad; trying again", platform::LogCategory::deinit);
}

void YachtScorePad::tearDown() {
    if (auto input = input_.lock()) {
        for (const auto& [category, row] : rows_) input->stopListening(row);
    }
}

bool YachtScorePad::choosable(YachtCategory category) const {
    return data_.pressable && data_.possibleScores.contains(category);
}

void YachtScorePad::setHovered(std::optional<YachtCategory> category) {
    if (data_.hoveredCategory == category) return;
    data_.hoveredCategory = category;
    dirty_ = true;
}

// Every row may be pointed at and pressed (another row picks the pad up or puts it down); only
// a row that may be chosen lights up.
platform::InputHoverResult YachtScorePad::hoverResult(const platform::EntityPtr& entity) {
    auto category = entity ? categoryOf(*entity) : std::nullopt;
    return category && (choosable(*category) || onPickUpOrPutDown) ? platform::InputHoverResult::hover({entity})
                                                                   : platform::InputHoverResult::pass();
}

platform::InputPressUpResult YachtScorePad::pressUpResult(const platform::EntityPtr& entity) {
    auto category = entity ? categoryOf(*entity) : std::nullopt;
    return category && (choosable(*category) || onPickUpOrPutDown) ? platform::InputPressUpResult::press({entity})
                                                                   : platform::InputPressUpResult::pass();
}

void YachtScorePad::hoverStarted(const std::shared_ptr<platform::PressableHoverSession>& session) {
    for (const auto& entity : session->entities()) {
        if (auto category = categoryOf(*entity); category && choosable(*category)) setHovered(category);
    }
}

void YachtScorePad::hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) {
    for (const auto& entity : session->entities()) {
        if (categoryOf(*entity) == data_.hoveredCategory) setHovered(std::nullopt);
    }
}

void YachtScorePad::hoverCancelled(const std::shared_ptr<platform::PressableHoverSession>& session) {
    hoverEnded(session);
}

void YachtScorePad::pressedUpPressable(const platform::EntityList& entities) {
    for (const auto& entity : entities) {
        auto category = entity ? categoryOf(*entity) : std::nullopt;
        if (category && choosable(*category) && onChoose) {
            onChoose(*category);
            return;
        }
    }
    for (const auto& entity : entities) {
        if (entity && categoryOf(*entity) && onPickUpOrPutDown) {
            onPickUpOrPutDown();
            return;
        }
    }
}

} // namespace yacht
