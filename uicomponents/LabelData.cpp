/*
 * Gives a labelled figure its equality, hash and id, and builds its views: a large card, a table
 * line, and the table of such lines. Equality, hash and id all work on the description() texts, so
 * they agree with each other on what a part says. The card and the line show joinedName and carry
 * id() in their accessibility identifiers.
 */
#include "uicomponents/LabelData.hpp"

#include "host/graphics/Font.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/Color.hpp"
#include "uicomponents/FontRegistration.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"

#include <functional>

namespace ui {

using namespace host::ui;
using host::Rgba;

LabelDataInstance::LabelDataInstance(std::vector<platform::QFString> name, platform::QFString value,
                                     std::optional<platform::QFString> comment)
    : name(std::move(name)), value(std::move(value)), comment(std::move(comment)) {}

LabelDataInstance::LabelDataInstance(platform::QFString name, platform::QFString value,
                                     std::optional<platform::QFString> comment)
    : LabelDataInstance(std::vector<platform::QFString>{std::move(name)}, std::move(value),
                        std::move(comment)) {}

std::string LabelDataInstance::joinedName() const {
    std::string out;
    for (const auto& part : name) {
        out += " " + part.description();
    }
    return out;
}

std::string LabelDataInstance::id() const {
    std::string out;
    for (const auto& part : name) {
        out += part.description();
    }
    return out + value.description();
}

// Covers the same texts as operator==, so equal rows hash equally; a field added to one must be
// added to the other.
std::size_t LabelDataInstance::hash() const {
    std::size_t h = std::hash<std::size_t>{}(name.size());
    auto mix = [&h](const std::string& text) {
        // The multiplication comes before the XOR, which makes the result depend on the order of
        // the parts. Overflow simply wraps, as size_t is unsigned.
        h = h * 1099511628211ULL ^ std::hash<std::string>{}(text);
    };
    for (const auto& part : name) {
        mix(part.description());
    }
    mix(value.description());
    // The prefix keeps a missing remark ("0") apart from an empty one ("1").
    mix(comment ? "1" + comment->description() : "0");
    return h;
}

bool operator==(const LabelDataInstance& a, const LabelDataInstance& b) {
    if (a.name.size() != b.name.size() || a.value.description() != b.value.description()) {
        return false;
    }
    // The sizes were found equal above, so one index serves both vectors.
    for (std::size_t i = 0; i < a.name.size(); ++i) {
        if (a.name[i].description() != b.name[i].description()) {
            return false;
        }
    }
    if (a.comment.has_value() != b.comment.has_value()) {
        return false;
    }
    // Here either both rows have a remark or neither has, so b's may be read whenever a's exists.
    return !a.comment || a.comment->description() == b.comment->description();
}

View CardLabelDataView(const LabelDataInstance& row) {
    const Rgba cream = rgba(Color::QFSwatches::cream());
    // Both texts get the same unbounded maximum height, which is how they come to share the card.
    FrameBounds grow;
    grow.maxHeight = infinity;
    return VStack(HorizontalAlignment::center, 0,
                  {QFText(row.value)
                       .font(host::Font::named(FontRegister::notoSerifMedium(), 45))
                       .foregroundColor(cream)
                       .frame(grow),
                   Text(row.joinedName())
                       .font(host::Font::named(FontRegister::notoSansMedium(), 24))
                       .foregroundColor(cream)
                       .frame(grow)})
        .accessibilityIdentifier("card:" + row.id());
}

View RowLabelDataView(const LabelDataInstance& row, const std::string& separator) {
    // The spacer takes the free width and pushes what follows to the trailing edge; a remark
    // brings its own 20-point gap before the value.
    std::vector<View> line{Text(row.joinedName()) + Text(separator), Spacer(0)};
    if (row.comment) {
        line.push_back(QFText(*row.comment)
                           .foregroundColor(rgba(Color::QFSwatches::paleYellow()))
                           .minimumScaleFactor(0.3));
        line.push_back(Spacer(0).frame(20, std::nullopt));
    }
    line.push_back(QFText(row.value));
    // 35 points of frame and 5 of padding above and below make the 45-point line.
    return textStyle(HStack(VerticalAlignment::center, line), TextStyle::tableCell)
        .frame(std::nullopt, 35)
        .padding(Edges::horizontal(), 10)
        .padding(Edges::vertical(), 5)
        .accessibilityIdentifier("row:" + row.id());
}

View LabelDataTabel(const std::vector<LabelDataInstance>& labelData, const std::string& separator) {
    std::vector<View> lines;
    for (std::size_t i = 0; i < labelData.size(); ++i) {
        // Rows 0, 2, 4 stay clear and 1, 3, 5 are shaded. The position is the identity, so rows
        // with the same texts remain distinct. Color is qualified because the plain name means
        // ui::Color here.
        lines.push_back(
            RowLabelDataView(labelData[i], separator)
                .background(host::ui::Color(Rgba::black(i % 2 == 1 ? 0.3f : 0.0f)).ignoresSafeArea())
                .id(std::to_string(i)));
    }
    return VStack(HorizontalAlignment::center, 0, lines);
}

} // namespace ui
