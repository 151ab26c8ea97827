#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

// One step of a coding path: a key of an object, or an index of an array.
struct CodingKey {
    std::string stringValue;
    std::optional<int> intValue;

    static CodingKey named(std::string name) { return CodingKey{std::move(name), std::nullopt}; }
    // An array position, written "Index 3" in coding paths and error texts.
    static CodingKey index(int position) { return CodingKey{"Index " + std::to_string(position), position}; }

    friend bool operator==(const CodingKey&, const CodingKey&) = default;
};

using CodingPath = std::vector<CodingKey>;

// The keys' string values joined with "." ("players.Index 0.name"); empty at the top level.
std::string codingPathText(const CodingPath& path);

// A shared, immutable path: each nested encoder or decoder adds one node and shares the rest,
// so no path is copied until an error needs it.
class CodingPathNode {
public:
    using Pointer = std::shared_ptr<const CodingPathNode>;

    static Pointer appending(Pointer parent, CodingKey key) {
        return std::make_shared<const CodingPathNode>(std::move(parent), std::move(key));
    }
    CodingPathNode(Pointer parent, CodingKey key) : parent_(std::move(parent)), key_(std::move(key)) {}

    // The full path from the top of a null (top-level) or non-null node.
    static CodingPath path(const Pointer& node);
    static CodingPath path(const Pointer& node, const CodingKey& extra);

private:
    Pointer parent_;
    CodingKey key_;
};

} // namespace host
