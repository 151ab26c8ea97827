/*
 * Draws a converted Markdown tree as views and builds the tabbed help that shows three articles.
 * Drawing starts in blockView at the root; below it, nodeView decides for each node. A subtree
 * made only of text and text styling is merged into a single Text, so that its words wrap
 * together; anything else goes back to blockView, which lays out the children and recurses. The
 * help loads an article by its tab's name and shows either the drawn tree or the load error.
 */
#include "uicomponents/MarkdownView.hpp"

#include "host/graphics/TextLayout.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/AsyncFileImage.hpp"
#include "uicomponents/Pickers.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

using namespace host::ui;
using host::Rgba;
using M = IntermediateMarkdownResult;

namespace {

// `italic`: inside an emphasis drawn as a block, whose texts are all slanted.
View nodeView(const M& node, bool italic = false);

std::optional<Text> inlineText(const M& node);

// Concatenates the children into one Text and leaves out those that inlineText refuses: of a
// heading made of words and an image, only the words remain. No children give an empty Text.
Text joined(const M::Children& children) {
    Text out("");
    for (const M& child : children) {
        if (auto t = inlineText(child)) {
            out = out + *t;
        }
    }
    return out;
}

// The check covers the whole subtree, so the joined calls below drop nothing. Styles are applied
// on the way back up and therefore add up: strong inside emphasis comes out both bold and slanted.
std::optional<Text> inlineText(const M& node) {
    if (!isInlineOnly(node)) {
        return std::nullopt;
    }
    if (const auto* t = node.as<M::text>()) {
        return Text(t->string);
    }
    if (node.as<M::strong>()) {
        return joined(node.children()).bold();
    }
    if (node.as<M::emphasis>()) {
        return joined(node.children()).italic();
    }
    // Paragraphs and unknown constructs arrive here; they add no style, so a link inside a
    // sentence reads as plain words.
    return joined(node.children());
}

// Children are identified by position, which keeps siblings with equal content apart.
std::vector<View> childViews(const M::Children& children, bool italic = false) {
    std::vector<View> views;
    for (std::size_t i = 0; i < children.size(); ++i) {
        views.push_back(nodeView(children[i], italic).id(std::to_string(i)));
    }
    return views;
}

// Level 1 is centred between two spacers, levels 2 and 3 keep the side padding, and deeper levels
// fall back to the body style.
View headingView(std::int64_t level, const M::Children& children) {
    Text text = joined(children);
    switch (level) {
    case 1:
        return HStack(VerticalAlignment::center, {Spacer(0), textStyle(text, TextStyle::h1), Spacer(0)})
            .padding(Edge::top, 20);
    case 2:
        return textStyle(text, TextStyle::h2).padding(Edges::horizontal()).padding(Edge::top, 10);
    case 3:
        return textStyle(text, TextStyle::h3).padding(Edges::horizontal()).padding(Edge::top, 10);
    default:
        return textStyle(text, TextStyle::bodyLight).padding(Edges::horizontal());
    }
}

// A list item is never inline-only, so nodeView hands it to blockView, which stacks its blocks;
// the marker lines up with the first line of text among them.
View listRow(View marker, const M& item) {
    return HStack(VerticalAlignment::firstTextBaseline, 5, {marker, nodeView(item)});
}

// Read off the main loop; a progress indicator stands in while it loads and where it cannot be
// read. Laid out by its own proportions to fit, then again to fill.
View imageView(const M::image& image) {
    return AsyncFileImage(image.url, [](Image picture) {
        return View(picture.resizable())
            .aspectRatio(std::nullopt, ContentMode::fit)
            .aspectRatio(std::nullopt, ContentMode::fill);
    });
}

// Drops the styling of the runs, since column widths are measured in one bold font whatever the
// cell contains.
std::string plainText(const Text& text) {
    std::string plain;
    for (const auto& run : text.runs())
        plain += run.text;
    return plain;
}

// Widest a column other than the widest may get, so the widest keeps room to wrap.
constexpr double narrowColumnLimit = 260;
constexpr double columnSpacing = 18;

// The width of each column's longest cell on one line, in the article's body font (bold, to
// hold a header too).
std::vector<double> naturalColumnWidths(const M::table& table) {
    std::vector<double> widths;
    const host::TextAttributes attributes{
        host::Font::system(19, host::FontWeight::bold, host::FontDesign::rounded)};
    for (const M& row : table.children) {
        const auto& cells = row.children();
        // Rows may differ in length; the result grows to the longest row, so every cell drawn
        // later has a width at its index.
        if (widths.size() < cells.size())
            widths.resize(cells.size(), 0);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const host::TextLayout layout(
                host::AttributedText::plain(plainText(joined(cells[column].children())), attributes));
            // Rounded up with 2 points to spare, so that a cell does not wrap for a fraction of a
            // point: 101.3 becomes 104.
            widths[column] = std::max(widths[column], std::ceil(layout.size().width) + 2);
        }
    }
    return widths;
}

// Rows of cells under each other, the columns lined up: every column but the widest is as wide
// as its longest cell (up to a limit), the widest takes the rest and wraps.
View tableView(const M::table& table) {
    const std::vector<double> widths = naturalColumnWidths(table);
    // Natural widths of 80, 300 and 400 make column 2 the flexible one, keep column 0 at 80 and
    // cap column 1 at 260. Among equal widths the first is taken. A table without cells gives 0,
    // which no cell is then compared with.
    const auto widest = std::max_element(widths.begin(), widths.end()) - widths.begin();
    std::vector<View> rows;
    for (std::size_t r = 0; r < table.children.size(); ++r) {
        const M& row = table.children[r];
        // A child that is not a tableRow is drawn as an ordinary row, without bold or rule.
        const auto* rowCase = row.as<M::tableRow>();
        const bool header = rowCase && rowCase->isHeader;
        std::vector<View> cells;
        for (std::size_t column = 0; column < row.children().size(); ++column) {
            Text text = joined(row.children()[column].children());
            if (header)
                text = text.bold();
            View cell =
                textStyle(text.multilineTextAlignment(host::TextAlignment::leading), TextStyle::bodyLight);
            FrameBounds bounds;
            bounds.alignment = Alignment::topLeading();
            if (static_cast<std::ptrdiff_t>(column) == widest) {
                // From zero to unbounded, so this column can shrink and wrap as well as fill what
                // the others leave.
                bounds.minWidth = 0;
                bounds.maxWidth = std::numeric_limits<double>::infinity();
            } else {
                // Each row is a stack of its own, so the columns line up only because every row
                // gets the same fixed widths; minimum and maximum must stay equal.
                bounds.minWidth = bounds.maxWidth = std::min(widths[column], narrowColumnLimit);
            }
            cells.push_back(
                cell.frame(bounds)
                    .accessibilityIdentifier("tableCell." + std::to_string(r) + "." + std::to_string(column))
                    .id(std::to_string(column)));
        }
        rows.push_back(HStack(VerticalAlignment::top, columnSpacing, cells)
                           .padding(Edges::vertical(), 4)
                           .id(std::to_string(r)));
        // The rule's id is a word, so it cannot coincide with the numbers that identify the rows
        // beside it.
        if (header)
            rows.push_back(Rectangle().fill(Rgba::white(0.5f)).frame(std::nullopt, 1).id("rule"));
    }
    return VStack(HorizontalAlignment::leading, 0, rows)
        .padding(Edges::horizontal())
        .padding(Edges::vertical(), 6);
}

// Lays out one node according to its case. Called for the root and for nodes that nodeView could
// not merge into one Text, so a paragraph arrives here when it holds, say, an image or a line
// break, and its pieces are then stacked.
View blockView(const M& node, bool italic = false) {
    return std::visit(
        [&](const auto& c) -> View {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, M::document>) {
                return VStack(HorizontalAlignment::leading, childViews(c.children, italic));
            } else if constexpr (std::is_same_v<C, M::paragraph> || std::is_same_v<C, M::listItem>) {
                return VStack(HorizontalAlignment::leading, 0, childViews(c.children, italic));
            } else if constexpr (std::is_same_v<C, M::heading>) {
                return VStack(HorizontalAlignment::center, {headingView(c.level, c.children)})
                    .padding(Edges::vertical(), 5);
            } else if constexpr (std::is_same_v<C, M::strong>) {
                // The weight is set on the whole group, whereas emphasis passes a flag down and
                // lets nodeView slant each Text it builds.
                return Group(childViews(c.children, italic)).fontWeight(host::FontWeight::bold);
            } else if constexpr (std::is_same_v<C, M::emphasis>) {
                return Group(childViews(c.children, true));
            } else if constexpr (std::is_same_v<C, M::unknown>) {
                return Group(childViews(c.children, italic));
            } else if constexpr (std::is_same_v<C, M::unorderedList>) {
                std::vector<View> rows;
                for (std::size_t i = 0; i < c.children.size(); ++i) {
                    rows.push_back(listRow(QFText(platform::QFString::verbatim("•")), c.children[i])
                                       .id(std::to_string(i)));
                }
                return VStack(HorizontalAlignment::leading, 5, rows).padding(Edges::horizontal());
            } else if constexpr (std::is_same_v<C, M::orderedList>) {
                std::vector<View> rows;
                for (std::size_t i = 0; i < c.children.size(); ++i) {
                    // The number is the position plus one, so index 0 reads "1."; the orderedList
                    // case carries no starting number of its own.
                    rows.push_back(
                        listRow(Text(std::to_string(i + 1) + "."), c.children[i]).id(std::to_string(i)));
                }
                return VStack(HorizontalAlignment::leading, 0, rows).padding(Edges::horizontal());
            } else if constexpr (std::is_same_v<C, M::table>) {
                return tableView(c);
            } else if constexpr (std::is_same_v<C, M::image>) {
                return imageView(c);
            } else if constexpr (std::is_same_v<C, M::text>) {
                // Reached only when the root itself is a text, because nodeView merges every other
                // text before it gets here.
                return italic ? Text(c.string).italic() : Text(c.string);
            } else if constexpr (std::is_same_v<C, M::linebreak>) {
                return Spacer();
            } else if constexpr (std::is_same_v<C, M::brokenImage>) {
                return QFText(loc::QFString::BrokenImage()).background(Rgba{1, 0.23f, 0.19f, 1});
            } else {
                // Left for softbreak, tableRow and tableCell: the first draws nothing, and
                // tableView draws rows and cells from their table.
                return EmptyView();
            }
        },
        node.value());
}

// A paragraph of plain, strong and plain words becomes one Text of body style with side padding.
// The slant is added here because the enclosing emphasis was drawn as a block and is not part of
// this subtree.
View nodeView(const M& node, bool italic) {
    if (auto text = inlineText(node)) {
        if (italic)
            text = text->italic();
        return textStyle(
            text->multilineTextAlignment(host::TextAlignment::leading).padding(Edges::horizontal()),
            TextStyle::bodyLight);
    }
    return blockView(node, italic);
}

} // namespace

// True when the whole subtree can become one Text. A single image, list, table, heading or break
// anywhere below makes it false; a paragraph without children counts as inline and yields an empty
// Text.
bool isInlineOnly(const M& node) {
    if (node.as<M::text>()) {
        return true;
    }
    if (node.as<M::paragraph>() || node.as<M::strong>() || node.as<M::emphasis>() || node.as<M::unknown>()) {
        for (const M& child : node.children()) {
            if (!isInlineOnly(child)) {
                return false;
            }
        }
        return true;
    }
    return false;
}

View MarkdownView(const M& intermediateResult) {
    return VStack(HorizontalAlignment::center, {blockView(intermediateResult)});
}

// The order here is the order in which the tabs are offered.
const std::array<HowToTab, 3>& allHowToTabs() {
    static const std::array<HowToTab, 3> tabs = {HowToTab::howTo, HowToTab::rules, HowToTab::tips};
    return tabs;
}

View RulesTab(const host::ResourceBundle& bundle) {
    auto title = [](HowToTab tab) {
        namespace Rules = loc::QFString::Rules;
        return tab == HowToTab::howTo   ? Rules::HowTo()
               : tab == HowToTab::rules ? Rules::Rules()
                                        : Rules::Tips();
    };
    // Names both the article and its image folder, "Rules" for Rules.md and ArticleImages/Rules,
    // so these stay fixed while the titles come from the localized strings.
    auto article = [](HowToTab tab) {
        return tab == HowToTab::howTo ? "HowTo" : tab == HowToTab::rules ? "Rules" : "Tips";
    };
    std::vector<HowToTab> options(allHowToTabs().begin(), allHowToTabs().end());
    // The picker may call these functions after RulesTab has returned, so they hold copies of the
    // bundle and the helpers, not references.
    return TabbedPicker<HowToTab>(
        options, [title](const HowToTab& tab) { return View(QFText(title(tab)).frame(std::nullopt, 20)); },
        [bundle, article](const HowToTab& tab) {
            const std::string name = article(tab);
            // Loading happens each time the picker asks for a tab's content. A failed load shows
            // its message in place of the article, and the document is read only after the check.
            auto loaded = M::loadArticle(name, "ArticleImages/" + name, bundle);
            View content = loaded ? MarkdownView(*loaded.document)
                                  : View(textStyle(Text(loaded.error).padding(), TextStyle::bodyLight));
            return ScrollView(content, Axis::vertical, true).maxHeight();
        });
}

} // namespace ui
