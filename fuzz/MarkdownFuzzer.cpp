// Markdown articles, converted as the article screens do.
#include "fuzz/FuzzSupport.hpp"
#include "uicomponents/IntermediateMarkdownResult.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    const auto result =
        ui::IntermediateMarkdownResult::parseText(fuzz::text(data, size), "/bundle/ArticleImages");
    (void)(result == result);
    return 0;
}
