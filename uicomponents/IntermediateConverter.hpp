#pragma once

#include "uicomponents/IntermediateMarkdownResult.hpp"

#include <filesystem>

struct cmark_node;

namespace ui {

// Turns a parsed Markdown tree into an IntermediateMarkdownResult, one rule per node kind.
// Keeps nothing between calls; one converter serves any number of documents.
struct IntermediateConverter {
    // The folder that image sources are resolved in.
    std::filesystem::path imageBaseUrl;

    IntermediateMarkdownResult convert(cmark_node* node) const;
    IntermediateMarkdownResult::Children convertChildren(cmark_node* node) const;
    IntermediateMarkdownResult::Children convertListItems(cmark_node* list) const;
    IntermediateMarkdownResult convertImage(cmark_node* image) const;
    IntermediateMarkdownResult convertUnknown(cmark_node* node) const;

    // Whether an image source may name a file: sources holding ".." or starting with "/" could
    // reach outside the article's image folder and are refused.
    static bool isSafeImageSource(std::string_view source);
};

} // namespace ui
