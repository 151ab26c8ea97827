/*
 * Turns asset load errors into text for logs and finds the file they concern. The description is
 * built once, in the constructor, and handed to the runtime_error base.
 */
#include "platform/assets/QFAssetLoadError.hpp"

namespace platform {
namespace {

std::string describe(const QFAssetLoadError::Case& value) {
    struct Describe {
        std::string operator()(const QFAssetLoadError::fileNotFound& e) const {
            return "fileNotFound(" + e.path + ")";
        }
        std::string operator()(const QFAssetLoadError::internalError& e) const {
            return "internalError(" + e.context + ", " + e.underlying + ")";
        }
        std::string operator()(const QFAssetLoadError::materialCountMismatch&) const {
            return "materialCountMismatch";
        }
        std::string operator()(const QFAssetLoadError::assetPreparationFailed&) const {
            return "assetPreparationFailed";
        }
    };
    // Describe needs an overload for each alternative of Case; a new one without it does not
    // compile.
    return std::visit(Describe{}, value);
}

} // namespace

// The base is initialised first, so the text is read from `value` before the move empties it.
QFAssetLoadError::QFAssetLoadError(Case value)
    : std::runtime_error(describe(value)), value_(std::move(value)), description_(what()) {}

std::string QFAssetLoadError::file() const {
    if (const auto* missing = std::get_if<fileNotFound>(&value_))
        return missing->path;
    if (const auto* internal = std::get_if<internalError>(&value_))
        return internal->context;
    return {};
}

std::string unreadableFile(const std::exception& error) {
    const auto* load = dynamic_cast<const QFAssetLoadError*>(&error);
    if (load && !load->file().empty())
        return load->file();
    // Reached by other exception types and by cases without a file, such as materialCountMismatch.
    return error.what();
}

} // namespace platform
