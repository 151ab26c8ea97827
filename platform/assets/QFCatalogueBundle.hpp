#pragma once

#include "host/storage/ResourceBundle.hpp"

#include <string>
#include <string_view>

namespace platform {

// Where a generated catalogue's files lie. A catalogue's bundle is the folder
// "<Package>_<Module>.bundle" under the resource roots ($PLAYDEN_RESOURCES, then the
// repository's resources/); its files lie at "<folder>/<file>.<extension>" below it.

// The bundle named e.g. "AO3DAssets_AO3DAssetsSmall" (without ".bundle"), found once and kept
// for the life of the process (looked up again only should its folder go). Safe from any thread.
// A missing bundle is a broken build of our own resources: fatal "unable to find bundle named
// <name>".
const host::ResourceBundle& catalogueBundle(std::string_view bundleName);

// The file URL of the bundle's resource folder: "file://" followed by its absolute path. A folder
// that is gone is fatal: "failed to get bundle resource url for <Module>".
std::string catalogueResourceURL(const host::ResourceBundle& bundle);

// The URL of one file of a catalogue, as the catalogue's entries store it: the resource URL, the
// folder path (one or more levels, appended whole), the file name and the extension. Reads no
// file: a missing file shows only when it is loaded.
std::string catalogueFileURL(std::string_view bundleName, std::string_view folder, std::string_view fileName,
                             std::string_view extension);

} // namespace platform
