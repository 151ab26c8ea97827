#pragma once

#include "host/storage/ResourceBundle.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace ui {

struct MarkdownLoadResult;

// The converted tree of one Markdown article, as the article view draws it. Immutable; a copy
// shares the node it refers to.
class IntermediateMarkdownResult {
public:
    using Children = std::vector<IntermediateMarkdownResult>;

    struct document;
    struct paragraph;
    struct listItem;
    struct heading;
    struct strong;
    struct emphasis;
    struct unknown;
    struct unorderedList;
    struct orderedList;
    struct image;
    struct text;
    struct linebreak;
    struct brokenImage;
    struct softbreak;
    struct table;
    struct tableRow;
    struct tableCell;

    using Case =
        std::variant<document, paragraph, listItem, heading, strong, emphasis, unknown, unorderedList,
                     orderedList, image, text, linebreak, brokenImage, softbreak, table, tableRow, tableCell>;

    // From any of the cases.
    template <typename T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, IntermediateMarkdownResult>)
        IntermediateMarkdownResult(T&& value);

    const Case& value() const;
    // The case, when the node is of that case.
    template <typename T> const T* as() const;
    // The children of a case that has them; empty otherwise.
    const Children& children() const;

    friend bool operator==(const IntermediateMarkdownResult& a, const IntermediateMarkdownResult& b);

    // The article "<articleName>.md" of the bundle's folder for the user's language
    // ("<language>.lproj"), or else of the bundle itself, its images resolved in the bundle's
    // folder at imageFolderPath.
    static MarkdownLoadResult loadArticle(std::string_view articleName, std::string_view imageFolderPath,
                                          const host::ResourceBundle& bundle);
    // The resource of that whole name (extension included); images beside it.
    static MarkdownLoadResult loadResource(std::string_view resourceName, const host::ResourceBundle& bundle);
    // The file at the path, images resolved against imageBaseUrl.
    static MarkdownLoadResult parse(const std::filesystem::path& markdownFile,
                                    const std::filesystem::path& imageBaseUrl);
    // The file at the path, images beside it.
    static MarkdownLoadResult parseFile(const std::filesystem::path& markdownFile);
    // Markdown text, images resolved against imageBaseUrl. Never fails.
    static IntermediateMarkdownResult parseText(std::string_view markdown,
                                                const std::filesystem::path& imageBaseUrl);

private:
    std::shared_ptr<const Case> value_;
};

struct IntermediateMarkdownResult::document {
    Children children;
    friend bool operator==(const document&, const document&) = default;
};
struct IntermediateMarkdownResult::paragraph {
    Children children;
    friend bool operator==(const paragraph&, const paragraph&) = default;
};
// One item of a list: its 0-based position among the list's items, and its blocks.
struct IntermediateMarkdownResult::listItem {
    std::int64_t indexInParent = 0;
    Children children;
    friend bool operator==(const listItem&, const listItem&) = default;
};
struct IntermediateMarkdownResult::heading {
    std::int64_t level = 1;
    Children children;
    friend bool operator==(const heading&, const heading&) = default;
};
struct IntermediateMarkdownResult::strong {
    Children children;
    friend bool operator==(const strong&, const strong&) = default;
};
struct IntermediateMarkdownResult::emphasis {
    Children children;
    friend bool operator==(const emphasis&, const emphasis&) = default;
};
// Any construct without a case of its own (a link, a quote), keeping its text.
struct IntermediateMarkdownResult::unknown {
    Children children;
    friend bool operator==(const unknown&, const unknown&) = default;
};
struct IntermediateMarkdownResult::unorderedList {
    Children children;
    friend bool operator==(const unorderedList&, const unorderedList&) = default;
};
struct IntermediateMarkdownResult::orderedList {
    Children children;
    friend bool operator==(const orderedList&, const orderedList&) = default;
};
struct IntermediateMarkdownResult::image {
    std::optional<std::filesystem::path> url;
    std::optional<std::string> title;
    friend bool operator==(const image&, const image&) = default;
};
struct IntermediateMarkdownResult::text {
    std::string string;
    friend bool operator==(const text&, const text&) = default;
};
struct IntermediateMarkdownResult::linebreak {
    friend bool operator==(const linebreak&, const linebreak&) = default;
};
// An image without a usable source.
struct IntermediateMarkdownResult::brokenImage {
    friend bool operator==(const brokenImage&, const brokenImage&) = default;
};
struct IntermediateMarkdownResult::softbreak {
    friend bool operator==(const softbreak&, const softbreak&) = default;
};
// A table: its rows, the header row first; each row its cells, each cell its inline content.
struct IntermediateMarkdownResult::table {
    Children children;
    friend bool operator==(const table&, const table&) = default;
};
struct IntermediateMarkdownResult::tableRow {
    bool isHeader = false;
    Children children;
    friend bool operator==(const tableRow&, const tableRow&) = default;
};
struct IntermediateMarkdownResult::tableCell {
    Children children;
    friend bool operator==(const tableCell&, const tableCell&) = default;
};

// Loading an article never ends the program: a missing file or folder is an error value,
// logged, and the caller shows what it can.
struct MarkdownLoadResult {
    std::optional<IntermediateMarkdownResult> document;
    // "failed to get markdown url", "failed to get image base url",
    // "failed parsing document: <why>" or "Failed to open markdown file: <name>".
    std::string error;
    explicit operator bool() const { return document.has_value(); }
};

template <typename T>
requires(!std::is_same_v<std::remove_cvref_t<T>, IntermediateMarkdownResult>)
    IntermediateMarkdownResult::IntermediateMarkdownResult(T&& value)
    : value_(std::make_shared<const Case>(std::forward<T>(value))) {}

inline const IntermediateMarkdownResult::Case& IntermediateMarkdownResult::value() const {
    return *value_;
}

template <typename T> const T* IntermediateMarkdownResult::as() const {
    return std::get_if<T>(value_.get());
}

inline bool operator==(const IntermediateMarkdownResult& a, const IntermediateMarkdownResult& b) {
    return a.value_ == b.value_ || *a.value_ == *b.value_;
}

} // namespace ui
