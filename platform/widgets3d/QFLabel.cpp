/*
 * Shows styled text as a textured plane under one label entity. The size is worked out at once
 * from measured text, while the texture is made later on the main loop, so a label first shows a
 * clear plane and after a change keeps its old text until the new one is ready. Each change goes
 * through requestTexture, which numbers it; produce drops outdated numbers, then takes the plane
 * from the shared cache or renders and stores it. apply swaps the plane in and runs the waiting
 * completions. Labels have to be owned by a shared_ptr, since the deferred steps hold them weakly.
 */
#include "platform/widgets3d/QFLabel.hpp"

#include "platform/widgets3d/QFTextCache.hpp"

#include "platform/entities/PlaneGenerator.hpp"
#include "platform/entities/QFMaterialHelperMetal.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include "host/async/MainLoop.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

std::vector<TextRenderer::StyledText> rendererRuns(const std::vector<QFStyledString>& runs) {
    std::vector<TextRenderer::StyledText> result;
    result.reserve(runs.size());
    for (const auto& run : runs)
        result.push_back({run.style.cased(run.string.description()), run.style.rendererStyle()});
    return result;
}

// The first run's pointsPerMm converts the width for the whole label, even when later runs have
// another scale. A width of 200 at 2 points per unit wraps at 400 points. No value means no
// wrapping.
std::optional<double> wrapWidthInPoints(const std::vector<QFStyledString>& runs,
                                        std::optional<float> lineWrapWidth) {
    if (!lineWrapWidth || runs.empty())
        return std::nullopt;
    return static_cast<double>(*lineWrapWidth) * runs.front().style.pointsPerMm;
}

QFTextCache::Key cacheKey(const std::vector<QFStyledString>& runs, std::optional<float> lineWrapWidth) {
    QFTextCache::Key key;
    // The key holds the text before casing; the style stored beside it covers the casing.
    for (const auto& run : runs)
        key.runs.emplace_back(run.string.description(), run.style);
    key.wrapWidthPoints = wrapWidthInPoints(runs, lineWrapWidth);
    return key;
}

// The standard sRGB decoding curve for a channel from 0 to 1: 0.5 becomes about 0.214, and values
// up to 0.04045 take the straight part. linearColor passes alpha through, since alpha is not gamma
// encoded.
float srgbToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
host::Color linearColor(const host::Rgba& c) {
    return {srgbToLinear(c.r), srgbToLinear(c.g), srgbToLinear(c.b), c.a};
}

std::shared_ptr<host::ModelEntity> plane(float width, float height, host::Material material) {
    host::ModelComponent model;
    // A label of empty text has size 0 x 0, and its model then gets no mesh, only the material.
    if (width > 0 && height > 0)
        model.mesh = PlaneGenerator::planeWithHeight(width, height);
    model.materials.push_back(std::move(material));
    return host::ModelEntity::make("TextPlane", std::move(model));
}

} // namespace

// Strings count as equal when their descriptions match, however each was made.
bool QFStyledString::operator==(const QFStyledString& other) const {
    return style == other.style && string.description() == other.string.description();
}

host::Material QFLabel::errorMaterial() {
    return host::SimpleMaterial{host::Color{0.7f, 0.3f, 0.7f, 0.5f}, std::nullopt, 1.0f, false};
}
// Fully transparent. It serves the plane shown before the first texture, the plane of empty text,
// and as the starting value for the shader material.
host::Material QFLabel::clearMaterial() {
    return host::SimpleMaterial{host::Color{0.0f, 0.0f, 0.0f, 0.0f}, std::nullopt, 1.0f, false};
}

// Height comes from the line count and the tallest run's row height, and width follows from the
// measured aspect. Two lines of 20 mm give 0.04 m; a measured 300 x 60 has aspect 5, so the width
// is 0.2 m. With maxWidth 0.1 this becomes 0.1 x 0.02, and maxHeight 0.01 then makes it 0.05 x
// 0.01.
host::Vec2 QFLabel::sizeFor(const std::vector<QFStyledString>& styledStrings,
                            std::optional<float> lineWrapWidth, std::optional<float> maxWidth,
                            std::optional<float> maxHeight) {
    if (styledStrings.empty())
        fatalError("Cannot calculate size of label with no text.");
    const auto measured =
        TextRenderer::measure(rendererRuns(styledStrings), wrapWidthInPoints(styledStrings, lineWrapWidth));
    // Empty text lays out no line: a plane of no size rather than 0/0.
    if (measured.lineCount == 0 || !(measured.rect.height > 0) || !(measured.rect.width > 0))
        return {0.0f, 0.0f};
    float rowHeight = styledStrings.front().style.rowHeightInMm;
    for (const auto& run : styledStrings)
        rowHeight = std::max(rowHeight, run.style.rowHeightInMm);
    float height = rowHeight * static_cast<float>(measured.lineCount) * 0.001f;
    const float aspect = static_cast<float>(measured.rect.width / measured.rect.height);
    float width = height * aspect;
    const auto& log = loggerFor(LogCategory::ui);
    if (maxWidth && width > *maxWidth) {
        log.debug("QFLabel: Scaling down from width " + std::to_string(width) + " to " +
                  std::to_string(*maxWidth));
        width = *maxWidth;
        height = *maxWidth / aspect;
    }
    // Tests the height left by the width limit. This step can only shrink the label, so the width
    // limit still holds afterwards.
    if (maxHeight && height > *maxHeight) {
        log.debug("QFLabel: Scaling down from height " + std::to_string(height) + " to " +
                  std::to_string(*maxHeight));
        width = aspect * *maxHeight;
        height = *maxHeight;
    }
    return {width, height};
}

QFLabel::QFLabel(std::vector<QFStyledString> styledStrings, Options options)
    : styledStrings_(std::move(styledStrings)), options_(std::move(options)) {
    paddingTop = options_.paddingTop.value_or(0.005f);
    paddingBottom = options_.paddingBottom.value_or(0.005f);
    paddingLeft = options_.paddingLeft.value_or(0.005f);
    paddingRight = options_.paddingRight.value_or(0.005f);
    size_ = sizeFor(styledStrings_, options_.lineWrapWidth, options_.maxWidth, options_.maxHeight);
    const std::string first = styledStrings_.empty() ? "..." : styledStrings_.front().string.description();
    labelEntity_ = host::Entity::make("QFLabel '" + first + "'");
    current_ = TextModelEntity{plane(size_.x, size_.y, clearMaterial()), size_.x, size_.y};
    labelEntity_->addChild(current_.modelEntity);
}

std::shared_ptr<QFLabel> QFLabel::make(std::vector<QFStyledString> styledStrings, Options options) {
    auto label = std::shared_ptr<QFLabel>(new QFLabel(std::move(styledStrings), std::move(options)));
    // Cannot move into the constructor: weak_from_this gives an empty pointer until a shared_ptr
    // owns the label, and the posted task would then do nothing.
    label->requestTexture(nullptr);
    return label;
}

std::shared_ptr<QFLabel> QFLabel::initWithStyledString(const QFString& text, const QFLabelStyle& style,
                                                       Options options) {
    return make({QFStyledString{text, style}}, std::move(options));
}

void QFLabel::setText(const QFString& text) {
    setTextThen(text, nullptr);
}

void QFLabel::setTextThen(const QFString& text, std::function<void()> completion) {
    if (styledStrings_.empty())
        return;
    // Replaces all runs with a single one in the first run's style; the styles of any later runs
    // are lost.
    setStyledTextThen(text, styledStrings_.front().style, std::move(completion));
}

void QFLabel::setStyledText(const QFString& text, const QFLabelStyle& style) {
    setStyledTextThen(text, style, nullptr);
}

void QFLabel::setStyledTextThen(const QFString& text, const QFLabelStyle& style,
                                std::function<void()> completion) {
    // style may refer into styledStrings_ itself, as it does when called from setTextThen. The new
    // run is built before the old ones are replaced, but style should not be read after this line.
    styledStrings_ = {QFStyledString{text, style}};
    // size_ changes now, while the plane on screen keeps the old text and size until apply.
    size_ = sizeFor(styledStrings_, options_.lineWrapWidth, options_.maxWidth, options_.maxHeight);
    requestTexture(std::move(completion));
}

void QFLabel::setLimits(std::optional<float> lineWrapWidth, std::optional<float> maxWidth,
                        std::optional<float> maxHeight) {
    // Unchanged limits return early, so a layout pass can call this repeatedly without queueing
    // new textures.
    if (options_.lineWrapWidth == lineWrapWidth && options_.maxWidth == maxWidth &&
        options_.maxHeight == maxHeight)
        return;
    options_.lineWrapWidth = lineWrapWidth;
    options_.maxWidth = maxWidth;
    options_.maxHeight = maxHeight;
    size_ = sizeFor(styledStrings_, options_.lineWrapWidth, options_.maxWidth, options_.maxHeight);
    requestTexture(nullptr);
}

// Defers the drawing so that several changes in a row cost one texture. Three calls post
// generations 1, 2 and 3; the first two tasks find a newer number and stop, and the third draws.
// Completions collect across the calls and all run after that one apply. If the label is destroyed
// first, they never run.
void QFLabel::requestTexture(std::function<void()> completion) {
    const auto generation = ++generation_;
    if (completion)
        pendingCompletions_.push_back(std::move(completion));
    std::weak_ptr<QFLabel> weak = weak_from_this();
    host::MainLoop::current().post([weak, generation] {
        // self keeps the label alive until produce returns, even if a completion drops the last
        // outside reference.
        if (auto self = weak.lock())
            self->produce(generation);
    });
}

void QFLabel::produce(std::uint64_t generation) {
    // A newer text was asked for meanwhile: only its request draws and applies.
    if (generation != generation_)
        return;
    auto& cache = QFTextCache::shared();
    const auto key = cacheKey(styledStrings_, options_.lineWrapWidth);
    // Looked up before the pause check, so text that is already cached appears even while the
    // cache is paused.
    if (auto cached = cache.lookup(key)) {
        appliedGeneration_ = generation;
        apply(TextModelEntity{cached->modelEntity, cached->width, cached->height});
        return;
    }
    if (cache.isPaused()) {
        // Made when the cache runs again; the label shows what it showed until then.
        std::weak_ptr<QFLabel> weak = weak_from_this();
        // The retry keeps its generation, so a text set during the pause makes it void. It starts
        // again at the lookup and can pick up a plane that another label has stored in the
        // meantime.
        cache.whenResumed([weak, generation] {
            if (auto self = weak.lock())
                self->produce(generation);
        });
        return;
    }
    appliedGeneration_ = generation;
    // Uses the same runs and wrap width that sizeFor measured, so the picture matches the plane's
    // proportions.
    const auto image = TextRenderer::render(rendererRuns(styledStrings_),
                                            wrapWidthInPoints(styledStrings_, options_.lineWrapWidth));
    if (!image) {
        // Empty text: an invisible plane of no size, not worth caching.
        apply(TextModelEntity{plane(size_.x, size_.y, clearMaterial()), size_.x, size_.y});
        return;
    }
    // The plane's material is the first run's.
    if (styledStrings_.empty())
        fatalError("Tried to create text with no material");
    // A texture that cannot be made gives the translucent error plane, cached as the text's
    // plane: later labels with this text show it too.
    auto entity = makeTextEntity(*image, styledStrings_.front().style);
    if (!entity)
        entity = TextModelEntity{plane(size_.x, size_.y, errorMaterial()), size_.x, size_.y};
    // Stored before apply, which moves the entity away. The last argument is the picture's size at
    // four bytes per pixel: 512 x 128 counts as 262144. The casts come before the multiplication
    // so that a large picture cannot overflow int.
    cache.store(key, QFTextCache::Entry{entity->modelEntity, entity->width, entity->height},
                static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4u);
    apply(std::move(*entity));
}

std::optional<TextModelEntity> QFLabel::makeTextEntity(const host::RgbaBitmap& image,
                                                       const QFLabelStyle& style) const {
    // Shown once across the plane: a glyph at the right edge must not bleed into the left one.
    // Sampled as text is, from a sharper level than the plane's size on screen asks for.
    auto texture = host::TextureResource::make(image, host::TextureSemantic::color,
                                               host::TextureWrap::clampToEdge, host::crispTextMipBias);
    // No value tells produce to put the error plane in its place.
    if (!texture)
        return std::nullopt;
    return TextModelEntity{plane(size_.x, size_.y, materialFor(style, texture)), size_.x, size_.y};
}

// Chooses between unlit, physically based and, for anything else, the dissolve shader. In the
// first two the tint is white, so the text shows the colours it was rendered with.
host::Material QFLabel::materialFor(const QFLabelStyle& style,
                                    const std::shared_ptr<host::TextureResource>& texture) const {
    const host::MaterialTexture tex{texture};
    if (std::holds_alternative<QFLabelMaterial::unlit>(style.material.value)) {
        host::UnlitMaterial m;
        m.color = host::BaseColorParameter{host::Color::white(), tex};
        m.blending = host::Blending::transparent(1.0f);
        return m;
    }
    if (auto pbr = std::get_if<QFLabelMaterial::physicallyBased>(&style.material.value)) {
        host::PhysicallyBasedMaterial m;
        m.baseColor = host::BaseColorParameter{host::Color::white(), tex};
        m.blending = host::Blending::transparent(1.0f);
        // The emissive colour is converted to linear values and has no texture, so it applies to
        // the plane as a whole.
        if (pbr->emissive)
            m.emissiveColor = host::EmissiveColorParameter{linearColor(*pbr->emissive), std::nullopt};
        // Styles with roughness need uiAssets in the label's options, and missing assets are
        // fatal. If the assets lack the roughness texture, the plain factor of 1.0 is used alone.
        if (pbr->roughness) {
            if (!options_.uiAssets)
                fatalError("UiAssetKlump is required for QFLabel with PBR+Roughness");
            std::optional<host::MaterialTexture> roughness;
            if (options_.uiAssets->labelGameLogosTextRoughnessTexture)
                roughness = host::MaterialTexture{options_.uiAssets->labelGameLogosTextRoughnessTexture};
            m.roughness = host::ScalarParameter{1.0f, roughness};
        }
        if (pbr->metallic)
            m.metallic = host::ScalarParameter{*pbr->metallic, std::nullopt};
        return m;
    }
    if (!options_.materialFactory)
        fatalError("Missing materialFactory in QFLabel");
    host::Material result = clearMaterial();
    // The callback writes to a local variable by reference, so it has to run before
    // makeShaderMaterial returns. If it is not called, the clear material goes through the steps
    // below instead.
    options_.materialFactory->makeShaderMaterial(QFShaderAsset::rhombDissolveTransparent,
                                                 [&result](const host::Material& m) { result = m; });
    result = QFMaterialHelperMetal::setBaseColorTexture(result, texture);
    result = QFMaterialHelperMetal::setCustomParameter(result, glm::vec4(0.75f, 0.0f, 0.0f, 0.0f));
    result = QFMaterialHelperMetal::setOpacity(result, std::nullopt, 0.0f);
    return result;
}

void QFLabel::apply(TextModelEntity entity) {
    // The old plane goes first, so an entity that is already shown ends up attached again rather
    // than removed.
    if (current_.modelEntity)
        labelEntity_->removeChild(*current_.modelEntity);
    current_ = std::move(entity);
    labelEntity_->addChild(current_.modelEntity);
    current_.modelEntity->setPosition({0.0f, 0.0f, 0.00001f});
    // The list is moved out before it runs because a completion may set new text and add another
    // completion. That one then waits for its own texture, and the loop does not walk a vector
    // that is growing.
    auto completions = std::move(pendingCompletions_);
    pendingCompletions_.clear();
    for (auto& completion : completions)
        completion();
}

} // namespace platform
