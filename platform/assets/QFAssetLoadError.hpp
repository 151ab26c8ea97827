#pragma once

#include <stdexcept>
#include <string>
#include <variant>

namespace platform {

// The one error of asset loading. Its description is the form logs and fatal messages print:
// "fileNotFound(<path>)", "internalError(<context>, <underlying>)", "materialCountMismatch",
// "assetPreparationFailed".
class QFAssetLoadError : public std::runtime_error {
public:
    struct fileNotFound {
        std::string path;
    };
    struct internalError {
        std::string context;
        std::string underlying; // the underlying error's own textual form
    };
    struct materialCountMismatch {};
    struct assetPreparationFailed {};
    using Case = std::variant<fileNotFound, internalError, materialCountMismatch, assetPreparationFailed>;

    explicit QFAssetLoadError(Case value);

    const Case& value() const { return value_; }
    const std::string& description() const { return description_; }
    // The text a fatal stop shows; the description.
    const std::string& localizedDescription() const { return description_; }
    // The file the error is about: the missing file's path, or the place an internal error
    // names (a file where the load read one); empty for the other cases.
    std::string file() const;

private:
    Case value_;
    std::string description_;
};

// What a log line about a failed load names: the file of an asset load error, else the error's
// own text.
std::string unreadableFile(const std::exception& error);

} // namespace platform
