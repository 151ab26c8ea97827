#pragma once

#include "core3dassets/support/CatalogueSupport.hpp"

#include <string>
#include <vector>

namespace assets3d {

// Loads every file of a catalogue as the asset loader would and checks that models fit their
// meshes: every mesh parses; for the model's hierarchy each model entity gets exactly as many
// materials (by entity name, or the unnamed ones) as its mesh has slots; flattened, the mesh has
// one slot per listed material (or one material naming no part dresses them all); textures
// decode; sounds decode with frames and a sample rate; sky boxes have their environment
// picture. Returns one line per problem; empty when all resolve.
std::vector<std::string> checkCatalogueFiles(const CatalogueContents& contents);

} // namespace assets3d
