#pragma once

#include "games/yacht/visuals/YachtScoreSheetData.hpp"

#include "host/scene/Material.hpp"
#include "host/scene/ModelEntity.hpp"

#include <memory>
#include <optional>
#include <string>

namespace yacht {

// Where the score pad's cells and markers lie on its page and how they look: the page's texture
// pixels mapped onto the pad (metres, the pad's space, +z towards the seat), and the materials of
// the cell plates and markers.
struct YachtScorePadLooks {
    // The catalogue's marker models, one unit large; a missing one is made as a plain plate.
    struct Models {
        std::shared_ptr<host::Entity> pointer, hover, latestScore, column, row, frame, frameBack;
        std::shared_ptr<host::TextureResource> highlightOpacity;
        // The catalogue's named highlight material ("Custom.YachtScoreHighlight"): the lit column
        // and row start from it; none: a plain translucent one.
        std::optional<host::Material> highlightMaterial;
    };

    // Heights above the page, so that the plates stack without fighting for the same depth.
    static constexpr float buttonLift = 0.0003f;
    static constexpr float hoverLift = 0.0004f;
    static constexpr float columnLift = 0.0005f;
    static constexpr float selectionLift = 0.0006f;
    static constexpr float latestLift = 0.0007f;
    static constexpr float columnInkLift = 0.00075f;
    static constexpr float nameInkLift = 0.0008f;
    static constexpr float frameLift = 0.0009f;
    // The possible scores stand over every marker, so that a selected cell still reads.
    static constexpr float possibleScoreLift = 0.0012f;

    static float pageX(double textureX);
    static float pageZ(double textureY);
    static host::Vec2 cellSize(std::size_t columns);
    // The active column's highlight runs from the header to the total.
    static float columnDepth();
    static float columnCentreZ();
    // The pointer over a seat's column, just under the title.
    static host::Vec3 pointerPosition(std::size_t columns, std::size_t seat, bool rightToLeft);

    static host::Material cellPlate();
    static host::Material pointer();
    static host::Material hover();
    static host::Material latestScore();
    // Pale yellow, translucent: the active column and the selected row (faded in).
    static host::Material highlight(float opacity, const Models& models = {});
    static void setHighlightOpacity(host::Entity& marker, float opacity, const Models& models = {});
    // The ink of a category's name lifted off the drawn page (`page`, as the pad's model shows it),
    // to lie over the row's highlights: a translucent light over the page lifts the dark letters
    // far more than the pale paper, so the highlight tints the paper round the name and the name's
    // ink stays on top. A plane over the name's box, in the pad's space `nameInkLift` over the
    // page; each texel the name's ink as far as the page there is darker than its paper. Null
    // when the page shows no ink there.
    static std::shared_ptr<host::Entity> nameInk(const host::RgbaBitmap& page, YachtCategory category,
                                                 bool rightToLeft);
    // The same for the numbers of a seat's column, from its first row to its total, lifted
    // `columnInkLift` over the page: the column on turn lies under its highlight.
    static std::shared_ptr<host::Entity> columnInk(const host::RgbaBitmap& page, std::size_t columns,
                                                   std::size_t seat, bool rightToLeft);
    // The order in which the plates, inks and labels lying on the page are drawn (their sort
    // group's order): bottom to top as they are lifted, whatever the camera's angle.
    enum class Layer {
        cells,
        hover,
        column,
        selection,
        latest,
        columnInk,
        nameInk,
        frame,
        possibleScores,
        pointer
    };
    // A marker of `size` (metres across and down the page): the model scaled to it, or a plate.
    static std::shared_ptr<host::Entity> marker(const std::string& name,
                                                const std::shared_ptr<host::Entity>& model, host::Vec2 size,
                                                host::Material look);
    // A frame round a cell, with a pale glow behind it: the models, or four thin bars.
    static std::shared_ptr<host::Entity> frame(const std::string& name, host::Vec2 cell,
                                               const Models& models);
};

} // namespace yacht
