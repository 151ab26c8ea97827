/*
 * Builds the decoding and encoding exceptions and the text their what() returns. Path nodes link
 * to their parents and are flattened here into a root-first list. The error constructors join that
 * list with dots and put it between the kind and the description. Each static function of
 * DecodingError fixes one kind and leaves the fields that kind does not use empty.
 */
#include "host/json/CodingError.hpp"

namespace host {

std::string codingPathText(const CodingPath& path) {
    std::string text;
    for (const auto& key : path) {
        if (!text.empty()) {
            text.push_back('.');
        }
        text += key.stringValue;
    }
    return text;
}

CodingPath CodingPathNode::path(const Pointer& node) {
    CodingPath path;
    // Walks from the leaf up through the parents, so the keys arrive as c, b, a and the return
    // reverses them to a, b, c. A null node gives an empty path.
    for (const CodingPathNode* n = node.get(); n != nullptr; n = n->parent_.get()) {
        path.push_back(n->key_);
    }
    return CodingPath(path.rbegin(), path.rend());
}

CodingPath CodingPathNode::path(const Pointer& node, const CodingKey& extra) {
    CodingPath result = path(node);
    result.push_back(extra);
    return result;
}

std::string_view toString(DecodingError::Kind kind) {
    switch (kind) {
    case DecodingError::Kind::typeMismatch:
        return "typeMismatch";
    case DecodingError::Kind::valueNotFound:
        return "valueNotFound";
    case DecodingError::Kind::keyNotFound:
        return "keyNotFound";
    case DecodingError::Kind::dataCorrupted:
        return "dataCorrupted";
    }
    return "unknown";
}

namespace {

std::string summary(std::string_view kind, const CodingPath& path, const std::string& description) {
    std::string text(kind);
    // A failure at the root has no path to name: "dataCorrupted: text", against "typeMismatch at
    // a.b: text" further down.
    if (!path.empty()) {
        text += " at " + codingPathText(path);
    }
    return text + ": " + description;
}

} // namespace

// The base class is initialised before the members, so summary reads the path and description
// before they are moved from.
DecodingError::DecodingError(Kind kind, CodingPath codingPath, std::string debugDescription, std::string type,
                             std::optional<CodingKey> key, std::string underlyingError)
    : std::runtime_error(summary(toString(kind), codingPath, debugDescription)), kind_(kind),
      codingPath_(std::move(codingPath)), debugDescription_(std::move(debugDescription)),
      type_(std::move(type)), key_(std::move(key)), underlyingError_(std::move(underlyingError)) {}

DecodingError DecodingError::typeMismatch(std::string type, CodingPath path, std::string description) {
    return DecodingError(Kind::typeMismatch, std::move(path), std::move(description), std::move(type));
}

DecodingError DecodingError::valueNotFound(std::string type, CodingPath path, std::string description) {
    return DecodingError(Kind::valueNotFound, std::move(path), std::move(description), std::move(type));
}

DecodingError DecodingError::keyNotFound(CodingKey key, CodingPath path, std::string description) {
    return DecodingError(Kind::keyNotFound, std::move(path), std::move(description), {}, std::move(key));
}

// The underlying text stays out of what(); callers get it from underlyingError().
DecodingError DecodingError::dataCorrupted(CodingPath path, std::string description, std::string underlying) {
    return DecodingError(Kind::dataCorrupted, std::move(path), std::move(description), {}, std::nullopt,
                         std::move(underlying));
}

EncodingError::EncodingError(CodingPath codingPath, std::string debugDescription)
    : std::runtime_error(summary("invalidValue", codingPath, debugDescription)),
      codingPath_(std::move(codingPath)), debugDescription_(std::move(debugDescription)) {}

} // namespace host
