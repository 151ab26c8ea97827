/*
 * Turns a parsed cmark-gfm tree into IntermediateMarkdownResult values by recursion. convert()
 * picks the result for a node's type and has convertChildren() or convertListItems() convert what
 * lies below it, one depth further down. Nodes with no result of their own go to
 * convertTablePart() and, failing that, become unknown with their children kept. The nodes are
 * only read, and the text taken from them is copied into the result.
 */
#include "uicomponents/IntermediateConverter.hpp"

#include "host/log/Log.hpp"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <cstring>

namespace ui {

namespace {

using R = IntermediateMarkdownResult;

const host::Logger& log() {
    static const host::Logger logger("com.playden.app", "ui");
    return logger;
}

} // namespace

// A test of the text alone: any ".." is refused, even inside a name such as "a..b.png", and so is
// a leading slash.
bool IntermediateConverter::isSafeImageSource(std::string_view source) {
    return source.find("..") == std::string_view::npos && !source.starts_with("/");
}

R::Children IntermediateConverter::convertChildren(cmark_node* node, int depth) const {
    R::Children children;
    for (cmark_node* child = cmark_node_first_child(node); child; child = cmark_node_next(child))
        children.push_back(convert(child, depth + 1));
    return children;
}

// Builds the items here instead of through convert(), numbering them from 0 in one pass. The depth
// still grows as it would there: for a list at depth 3 the items count as 4 and their children as
// 5.
R::Children IntermediateConverter::convertListItems(cmark_node* list, int depth) const {
    R::Children items;
    std::int64_t index = 0;
    for (cmark_node* item = cmark_node_first_child(list); item; item = cmark_node_next(item), ++index)
        items.push_back(R::listItem{index, convertChildren(item, depth + 1)});
    return items;
}

std::string IntermediateConverter::flattenedText(cmark_node* node) {
    std::string text;
    cmark_iter* iter = cmark_iter_new(node);
    for (auto event = cmark_iter_next(iter); event != CMARK_EVENT_DONE; event = cmark_iter_next(iter)) {
        // A node with children is met twice, on entering and on leaving; taking only the first
        // keeps its text from being added twice. A line break of either kind becomes one space, so
        // "a" and "b" on two lines give "a b".
        if (event != CMARK_EVENT_ENTER)
            continue;
        const auto type = cmark_node_get_type(cmark_iter_get_node(iter));
        if (type == CMARK_NODE_SOFTBREAK || type == CMARK_NODE_LINEBREAK) {
            text += ' ';
        } else if (type == CMARK_NODE_TEXT) {
            const char* literal = cmark_node_get_literal(cmark_iter_get_node(iter));
            text += literal ? literal : "";
        }
    }
    cmark_iter_free(iter);
    return text;
}

R IntermediateConverter::convertImage(cmark_node* image) const {
    const char* source = cmark_node_get_url(image);
    if (source == nullptr)
        return R::brokenImage{};
    if (!isSafeImageSource(source)) {
        log().error("refused the image source \"" + std::string(source) + "\": it leaves the image folder");
        return R::brokenImage{};
    }
    const char* title = cmark_node_get_title(image);
    // Only the path and the title are kept; the alternative text, which cmark holds in child
    // nodes, is not.
    return R::image{imageBaseUrl / source, std::string(title ? title : "")};
}

// An empty result means that the node is no part of a table, and convert() then treats it as
// unknown. Header and body rows both become tableRow, told apart by the flag.
std::optional<R> IntermediateConverter::convertTablePart(cmark_node* node, int depth) const {
    // The table extension's node types are known by name only.
    const char* name = cmark_node_get_type_string(node);
    if (name == nullptr)
        return std::nullopt;
    if (std::strcmp(name, "table") == 0)
        return R::table{convertChildren(node, depth)};
    if (std::strcmp(name, "table_row") == 0 || std::strcmp(name, "table_header") == 0)
        return R::tableRow{cmark_gfm_extensions_get_table_row_is_header(node) != 0,
                           convertChildren(node, depth)};
    if (std::strcmp(name, "table_cell") == 0)
        return R::tableCell{convertChildren(node, depth)};
    return std::nullopt;
}

R IntermediateConverter::convertUnknown(cmark_node* node, int depth) const {
    return R::unknown{convertChildren(node, depth)};
}

R IntermediateConverter::convert(cmark_node* node, int depth) const {
    // Bounds the recursion on deeply nested input: a node past the limit becomes a single text
    // holding all the plain text below it, and flattenedText() walks with an iterator, so it does
    // not recurse either.
    if (depth > maxDepth)
        return R::text{flattenedText(node)};
    const auto type = cmark_node_get_type(node);
    if (type == CMARK_NODE_DOCUMENT)
        return R::document{convertChildren(node, depth)};
    if (type == CMARK_NODE_PARAGRAPH)
        return R::paragraph{convertChildren(node, depth)};
    if (type == CMARK_NODE_HEADING)
        return R::heading{cmark_node_get_heading_level(node), convertChildren(node, depth)};
    if (type == CMARK_NODE_LIST) {
        // The start number of an ordered list is not kept: items are numbered from 1 when shown.
        if (cmark_node_get_list_type(node) == CMARK_ORDERED_LIST)
            return R::orderedList{convertListItems(node, depth)};
        return R::unorderedList{convertListItems(node, depth)};
    }
    if (type == CMARK_NODE_ITEM) {
        // Reached when convert() is handed an item itself, since lists number their own. The index
        // is the count of earlier siblings, so the third item gets 2, as it would from
        // convertListItems().
        std::int64_t index = 0;
        for (cmark_node* before = cmark_node_previous(node); before; before = cmark_node_previous(before))
            ++index;
        return R::listItem{index, convertChildren(node, depth)};
    }
    if (type == CMARK_NODE_EMPH)
        return R::emphasis{convertChildren(node, depth)};
    if (type == CMARK_NODE_STRONG)
        return R::strong{convertChildren(node, depth)};
    if (type == CMARK_NODE_TEXT) {
        const char* literal = cmark_node_get_literal(node);
        return R::text{literal ? literal : ""};
    }
    if (type == CMARK_NODE_LINEBREAK)
        return R::linebreak{};
    if (type == CMARK_NODE_SOFTBREAK)
        return R::softbreak{};
    if (type == CMARK_NODE_IMAGE)
        return convertImage(node);
    if (auto table = convertTablePart(node, depth))
        return *table;
    // Code, raw HTML and thematic breaks hold no child nodes: they come out empty. Links, quotes
    // and strikethrough keep their text through their children.
    return convertUnknown(node, depth);
}

} // namespace ui
