#include "localizations/KeyCatalogue.hpp"
#include "localizations/Localizations.hpp"

#include "host/storage/ResourceBundle.hpp"

#include <gtest/gtest.h>

#include <set>

namespace loc {
namespace {

// The shipped tables: every language has a text for every key, each with exactly the
// placeholders of the key's arguments, and no text for a key the catalogue does not know.
class StringTableContentTest : public testing::TestWithParam<std::string> {
protected:
    static std::shared_ptr<StringTables> tables() {
        auto bundle = host::ResourceBundle::named(localizationsBundleName);
        return bundle ? std::make_shared<StringTables>(bundle->path()) : nullptr;
    }
};

TEST_P(StringTableContentTest, EveryKeyHasATextWhosePlaceholdersMatchItsArguments) {
    auto shipped = tables();
    ASSERT_NE(shipped, nullptr);
    auto table = shipped->table(GetParam());
    std::set<std::string_view> known;
    for (const auto& info : allKeys()) {
        known.insert(info.key);
        auto found = table->find(std::string(info.key));
        if (found == table->end()) {
            ADD_FAILURE() << GetParam() << ": no text for " << info.key;
            continue;
        }
        EXPECT_FALSE(found->second.empty()) << GetParam() << ": empty text for " << info.key;
        if (info.arguments.empty())
            continue; // shown as written, never formatted
        EXPECT_EQ(platform::QFStringFormat::expectedArguments(found->second), info.arguments)
            << GetParam() << ": " << info.key << " = " << found->second;
    }
    for (const auto& [key, text] : *table)
        EXPECT_TRUE(known.count(key)) << GetParam() << ": text for unknown key " << key;
}

INSTANTIATE_TEST_SUITE_P(Languages, StringTableContentTest, testing::Values("en", "de"));

} // namespace
} // namespace loc
