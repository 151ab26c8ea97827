#pragma once

#include "platform/widgets3d/BasicUiAssets.hpp"
#include "platform/widgets3d/QFLabelStyle.hpp"

#include "platform/animation/QFMaterialFactory.hpp"
#include "platform/foundation/QFString.hpp"

#include "host/scene/ModelEntity.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

enum class UiHorizontalAlignment { left, center, right };

// A run of 3D text: a string and how it looks. Equal when the resolved texts and styles are.
struct QFStyledString {
    QFString string;
    QFLabelStyle style;
    bool operator==(const QFStyledString& other) const;
};

// A text plane and its size in metres.
struct TextModelEntity {
    std::shared_ptr<host::ModelEntity> modelEntity;
    float width = 0;
    float height = 0;
};

// What every caller of a 3D label uses.
class AnyLabel {
public:
    virtual ~AnyLabel() = default;
    // The text in the first run's style; nothing happens on a label without runs.
    virtual void setText(const QFString& text) = 0;
    // As setText; the completion runs once the new text is shown.
    virtual void setTextThen(const QFString& text, std::function<void()> completion) = 0;
    virtual void setStyledText(const QFString& text, const QFLabelStyle& style) = 0;
    virtual void setStyledTextThen(const QFString& text, const QFLabelStyle& style,
                                   std::function<void()> completion) = 0;
    virtual std::shared_ptr<host::Entity> entity() const = 0;
};

// Text on a plane in the 3D scene, sized physically by its styles (a style's row height in
// millimetres is one line). The size is known at once; the textured plane arrives a little
// later from the shared text cache, and a newer text always wins over an older one still being
// drawn. Main loop only.
class QFLabel final : public AnyLabel, public std::enable_shared_from_this<QFLabel> {
public:
    struct Options {
        std::optional<float> maxWidth, maxHeight;
        std::optional<float> paddingLeft, paddingRight, paddingTop, paddingBottom;
        std::optional<float> lineWrapWidth;                     // millimetres; none: one line per paragraph
        std::shared_ptr<QFMaterialFactoryable> materialFactory; // for the dissolve material
        std::shared_ptr<const BasicUiAssets> uiAssets;          // for the paper roughness
    };

    // At least one run; a label without text ends the program.
    static std::shared_ptr<QFLabel> make(std::vector<QFStyledString> styledStrings, Options options = {});
    static std::shared_ptr<QFLabel> initWithStyledString(const QFString& text, const QFLabelStyle& style,
                                                         Options options = {});

    void setText(const QFString& text) override;
    void setTextThen(const QFString& text, std::function<void()> completion) override;
    void setStyledText(const QFString& text, const QFLabelStyle& style) override;
    void setStyledTextThen(const QFString& text, const QFLabelStyle& style,
                           std::function<void()> completion) override;
    std::shared_ptr<host::Entity> entity() const override { return labelEntity_; }
    // Lays the text out again within new limits (the options' fields of the same names): the
    // size changes at once, the plane once it is drawn.
    void setLimits(std::optional<float> lineWrapWidth, std::optional<float> maxWidth,
                   std::optional<float> maxHeight);

    // The plane's size in metres (width, height), updated on every text change.
    host::Vec2 size() const { return size_; }
    const std::vector<QFStyledString>& styledStrings() const { return styledStrings_; }
    const TextModelEntity& currentTextModelEntity() const { return current_; }
    // True while a text change waits for its plane.
    bool isUpdating() const { return !pendingCompletions_.empty() || appliedGeneration_ != generation_; }

    float paddingTop = 0.005f, paddingBottom = 0.005f, paddingLeft = 0.005f, paddingRight = 0.005f;
    UiHorizontalAlignment horizontalAlignment = UiHorizontalAlignment::center;

    // The plane size for runs and limits (exposed for widgets that lay out before drawing).
    static host::Vec2 sizeFor(const std::vector<QFStyledString>& styledStrings,
                              std::optional<float> lineWrapWidth, std::optional<float> maxWidth,
                              std::optional<float> maxHeight);
    // The translucent magenta shown when a text plane cannot be made.
    static host::Material errorMaterial();
    static host::Material clearMaterial();

private:
    QFLabel(std::vector<QFStyledString> styledStrings, Options options);
    void requestTexture(std::function<void()> completion);
    void produce(std::uint64_t generation);
    void apply(TextModelEntity entity);
    std::optional<TextModelEntity> makeTextEntity(const host::RgbaBitmap& image,
                                                  const QFLabelStyle& style) const;
    host::Material materialFor(const QFLabelStyle& style,
                               const std::shared_ptr<host::TextureResource>& texture) const;

    std::vector<QFStyledString> styledStrings_;
    Options options_;
    host::Vec2 size_{0.0f};
    std::shared_ptr<host::Entity> labelEntity_;
    TextModelEntity current_;
    std::uint64_t generation_ = 0;
    std::uint64_t appliedGeneration_ = 0;
    std::vector<std::function<void()>> pendingCompletions_;
};

} // namespace platform
