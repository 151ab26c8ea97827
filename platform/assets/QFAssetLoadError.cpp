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
    return std::visit(Describe{}, value);
}

} // namespace

QFAssetLoadError::QFAssetLoadError(Case value)
    : std::runtime_error(describe(value)), value_(std::move(value)), description_(what()) {}

} // namespace platform
