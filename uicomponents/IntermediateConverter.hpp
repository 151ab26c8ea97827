#pragma once

#include "uicomponents/IntermediateMarkdownResult.hpp"

#include <filesystem>
#include <optional>

struct cmark_node;

namespace ui {

// Turns a parsed Markdown tree into an IntermediateMarkdownResult, one rule per node kind.
// Keeps nothing between calls; one converter serves any number of documents.
struct IntermediateConverter {
    // The folder that image sources are resolved in.
    std::filesystem::path imageBaseUrl;

    // Nodes nested deeper than this (an article of thousands of quote or emphasis levels) come
    // out as their plain text, so that neither the conversion nor the result's users recurse
    // without bound.
    static constexpr int maxDepth = 64;

    // `depth` is the node's nesting below the converted root.
    IntermediateMarkdownResult convert(cmark_node* node, int depth = 0) const;
    IntermediateMarkdownResult::Children convertChildren(cmark_node* node, int depth = 0) const;
    IntermediateMarkdownResult::Children convertListItems(cmark_node* list, int depth = 0) const;
    IntermediateMarkdownResult convertImage(cmark_node* image) const;
    IntermediateMarkdownResult convertUnknown(cmark_node* node, int depth = 0) const;
    // A table, one of its rows or cells; nothing for any other node.
    std::optional<IntermediateMarkdownResult> convertTablePart(cmark_node* node, int depth = 0) const;
    // The text of every node under `node`, in order, gathered without recursion.
    static std::string flattenedText(cmark_node* node);

    // Whether an image source may name a file: sources holding ".." or starting with "/" could
    // reach outside the article's image folder and are refused.
    static bool isSafeImageSource(std::string_view source);
};

} // namespace ui
