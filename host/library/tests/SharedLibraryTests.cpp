#include "host/library/FunctionsLoadedOnce.hpp"
#include "host/library/SharedLibrary.hpp"

#include <gtest/gtest.h>

namespace {

using host::SharedLibrary;

// An installed library's functions work once bound; a library that is not there, or a
// function it lacks, is an error naming what was asked for, never a crash.
TEST(SharedLibrary, BindsWhatIsThereAndNamesWhatIsNot) {
    struct Case {
        const char* fileName;
        const char* function;
        bool opens;
        bool binds;
        const char* errorNames;
    };
    const Case cases[] = {
        {"libm.so.6", "cos", true, true, ""},
        {"libm.so.6", "playden_no_such_function", true, false, "libm.so.6 has no playden_no_such_function"},
        {"libplayden-not-installed.so.1", "cos", false, false,
         "libplayden-not-installed.so.1 cannot be loaded: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName + std::string(" ") + c.function);
        std::string error;
        const auto library = SharedLibrary::open(c.fileName, &error);
        ASSERT_EQ(library.has_value(), c.opens);
        double (*function)(double) = nullptr;
        if (library) {
            EXPECT_EQ(library->fileName(), c.fileName);
            EXPECT_EQ(library->bind(function, c.function, &error), c.binds);
        }
        if (c.binds) {
            ASSERT_NE(function, nullptr);
            EXPECT_DOUBLE_EQ(function(0.0), 1.0);
            EXPECT_TRUE(error.empty());
        } else {
            EXPECT_EQ(function, nullptr);
            EXPECT_EQ(error.rfind(c.errorNames, 0), 0u) << error;
        }
    }
}

struct MathFunctions {
    double (*cos)(double) = nullptr;
};

// A table is opened and bound once per file name, whoever asks and however often; a library
// that cannot be loaded is not tried again, and its failure is heard once.
TEST(SharedLibrary, ATableOfFunctionsIsLoadedOncePerNameAndAFailureHeardOnce) {
    int binds = 0;
    std::vector<std::string> failures;
    const std::function<bool(const SharedLibrary&, MathFunctions&, std::string*)> bindAll =
        [&binds](const SharedLibrary& library, MathFunctions& functions, std::string* error) {
            ++binds;
            return library.bind(functions.cos, "cos", error);
        };
    const std::function<void(const std::string&)> onFailure = [&failures](const std::string& why) {
        failures.push_back(why);
    };

    const MathFunctions* first =
        host::loadFunctionsOnce<MathFunctions>("libm.so.6", bindAll, onFailure, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->cos(0.0), 1.0);
    EXPECT_EQ(host::loadFunctionsOnce<MathFunctions>("libm.so.6", bindAll, onFailure, nullptr), first);
    EXPECT_EQ(binds, 1);

    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string error;
        EXPECT_EQ(host::loadFunctionsOnce<MathFunctions>("libplayden-not-installed.so.2", bindAll, onFailure,
                                                         &error),
                  nullptr);
        EXPECT_NE(error.find("libplayden-not-installed.so.2 cannot be loaded"), std::string::npos) << error;
    }
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(binds, 1);
}

} // namespace
