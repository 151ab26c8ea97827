#pragma once

#include <memory>

namespace host {

// Transparent models that lie on one another (labels over a highlight over a printed sheet) are
// drawn in an order of their own instead of far to near: far to near goes by each part's centre,
// which puts a large plate before some of the small labels on it and after the others.
struct ModelSortGroup {};

// Puts an entity's models, and those of its descendants that name no group of their own, in a
// sort group. The transparent parts of a group are drawn together, at the view depth of its
// farthest part, in ascending `order` (parts of equal order far to near).
struct ModelSortGroupComponent {
    std::shared_ptr<const ModelSortGroup> group;
    int order = 0;
};

} // namespace host
