/*
 * Loads Markdown from a bundle resource, a path or a string and turns it into the immutable node
 * tree. The bundle loaders resolve a name to a file and end in parse, which reads the whole file
 * and hands its text to parseText. There cmark builds a temporary tree, and IntermediateConverter
 * makes the lasting one from it. Failures on the way become a result without a document, logged
 * once where they are built.
 */
#include "uicomponents/IntermediateMarkdownResult.hpp"

#include "host/log/Log.hpp"
#include "host/text/Locale.hpp"
#include "uicomponents/IntermediateConverter.hpp"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

namespace ui {

namespace {

const host::Logger& log() {
    static const host::Logger logger("com.playden.app", "ui");
    return logger;
}

// Logs before building the result, because the message is moved into it.
MarkdownLoadResult failure(std::string message) {
    log().error(message);
    return {std::nullopt, std::move(message)};
}

// Only these extensions: a bare web address stays plain text.
constexpr const char* syntaxExtensions[] = {"table", "strikethrough", "tasklist"};

struct ParserDeleter {
    void operator()(cmark_parser* parser) const { cmark_parser_free(parser); }
};
struct NodeDeleter {
    void operator()(cmark_node* node) const { cmark_node_free(node); }
};

} // namespace

// Chooses at compile time for each case: one with a `children` field returns that field, the
// others share one static empty vector. The reference therefore stays valid as long as some copy
// still holds this node.
const IntermediateMarkdownResult::Children& IntermediateMarkdownResult::children() const {
    static const Children none;
    return std::visit(
        [](const auto& c) -> const Children& {
            if constexpr (requires { c.children; })
                return c.children;
            else
                return none;
        },
        *value_);
}

IntermediateMarkdownResult IntermediateMarkdownResult::parseText(std::string_view markdown,
                                                                 const std::filesystem::path& imageBaseUrl) {
    // Extensions register process-wide in cmark and are found by name only afterwards; call_once
    // keeps this to a single run even when several threads parse at once.
    static std::once_flag registered;
    std::call_once(registered, [] { cmark_gfm_core_extensions_ensure_registered(); });

    // Smart punctuation turns straight quotes and double hyphens into typographic ones, so texts
    // in the tree can differ from the source characters.
    std::unique_ptr<cmark_parser, ParserDeleter> parser(
        cmark_parser_new(CMARK_OPT_SMART | CMARK_OPT_SOURCEPOS));
    for (const char* name : syntaxExtensions) {
        // A missing extension costs only its own syntax: without "table", the lines of a table are
        // parsed as ordinary text.
        if (cmark_syntax_extension* extension = cmark_find_syntax_extension(name))
            cmark_parser_attach_syntax_extension(parser.get(), extension);
        else
            log().error(std::string("the Markdown extension ") + name + " is not available");
    }
    cmark_parser_feed(parser.get(), markdown.data(), markdown.size());
    std::unique_ptr<cmark_node, NodeDeleter> root(cmark_parser_finish(parser.get()));
    IntermediateConverter converter{imageBaseUrl};
    return document{converter.convertChildren(root.get())};
}

MarkdownLoadResult IntermediateMarkdownResult::parse(const std::filesystem::path& markdownFile,
                                                     const std::filesystem::path& imageBaseUrl) {
    std::ifstream in(markdownFile, std::ios::binary);
    if (!in)
        return failure("failed parsing document: cannot read " + markdownFile.string() + ": " +
                       std::strerror(errno));
    std::ostringstream text;
    // An empty file inserts nothing, which sets the fail bit on `text` but not on `in`, so it
    // loads as a document without children.
    text << in.rdbuf();
    if (in.bad())
        return failure("failed parsing document: cannot read " + markdownFile.string());
    return {parseText(text.str(), imageBaseUrl), {}};
}

MarkdownLoadResult IntermediateMarkdownResult::parseFile(const std::filesystem::path& markdownFile) {
    return parse(markdownFile, markdownFile.parent_path());
}

MarkdownLoadResult IntermediateMarkdownResult::loadArticle(std::string_view articleName,
                                                           std::string_view imageFolderPath,
                                                           const host::ResourceBundle& bundle) {
    // The user's language first; the bundle's own article (English) where none is written.
    auto article = bundle.url(articleName, "md", host::Locale::current().languageCode() + ".lproj");
    if (!article)
        article = bundle.url(articleName, "md");
    if (!article)
        return failure("failed to get markdown url");
    // With an error_code, is_directory reports trouble as false instead of throwing, so a missing
    // folder ends as an ordinary failure result.
    std::error_code error;
    if (!host::ResourceBundle::isSafeRelativeName(imageFolderPath) ||
        !std::filesystem::is_directory(bundle.path() / imageFolderPath, error))
        return failure("failed to get image base url");
    return parse(*article, bundle.path() / imageFolderPath);
}

MarkdownLoadResult IntermediateMarkdownResult::loadResource(std::string_view resourceName,
                                                            const host::ResourceBundle& bundle) {
    auto file = bundle.url(resourceName);
    if (!file)
        return failure("Failed to open markdown file: " + std::string(resourceName));
    return parseFile(*file);
}

} // namespace ui
