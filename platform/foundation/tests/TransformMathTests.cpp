/*
 * Checks rotation and matrix helpers, interpolation, language lookup from the environment, and the
 * JSON form of a quaternion. Rotated results are compared within 1e-5, while values that come out
 * exact are compared with equality. The locale test changes process-wide environment variables, so
 * it saves them first and puts them back at the end.
 */
#include "platform/foundation/Math.hpp"
#include "platform/foundation/QFLocale.hpp"
#include "platform/foundation/TransformMath.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <list>

namespace {

// Compares component by component, so the sign counts: q and -q are the same rotation, yet only
// one of them passes.
void expectQuat(const glm::quat& actual, float x, float y, float z, float w) {
    EXPECT_NEAR(actual.x, x, 1e-5f);
    EXPECT_NEAR(actual.y, y, 1e-5f);
    EXPECT_NEAR(actual.z, z, 1e-5f);
    EXPECT_NEAR(actual.w, w, 1e-5f);
}

TEST(TransformMath, LookRotationFacesTheDirection) {
    expectQuat(platform::lookRotation({0, 0, -1}, {0, 1, 0}), 0, 0, 0, 1);
    // Forward is -Z, so looking along +Z is a half turn about Y: sin 90° = 1 goes to y and cos 90°
    // = 0 to w.
    expectQuat(platform::lookRotation({0, 0, 1}, {0, 1, 0}), 0, 1, 0, 0);
    // Any direction: the rotated forward axis points at it.
    for (const glm::vec3 target : {glm::vec3(1, 0, 0), glm::vec3(0.3f, -0.5f, 0.8f), glm::vec3(-2, 1, -1)}) {
        const glm::quat rotation = platform::lookRotation(target, {0, 1, 0});
        const glm::vec3 forward = rotation * glm::vec3(0, 0, -1);
        const glm::vec3 expected = glm::normalize(target);
        EXPECT_NEAR(forward.x, expected.x, 1e-5f);
        EXPECT_NEAR(forward.y, expected.y, 1e-5f);
        EXPECT_NEAR(forward.z, expected.z, 1e-5f);
    }
}

TEST(TransformMath, TransformMatrixAndEulerAngles) {
    const glm::quat quarterTurnY = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
    const glm::mat4 matrix = platform::makeTransformMatrix({1, 2, 3}, quarterTurnY, {2, 2, 2});
    // Scale, then rotate, then translate: (1, 0, 0) becomes (2, 0, 0), the quarter turn about Y
    // takes it to (0, 0, -2), and adding (1, 2, 3) gives (1, 2, 1).
    const glm::vec4 moved = matrix * glm::vec4(1, 0, 0, 1);
    EXPECT_NEAR(moved.x, 1, 1e-5f);
    EXPECT_NEAR(moved.y, 2, 1e-5f);
    EXPECT_NEAR(moved.z, 1, 1e-5f);

    const glm::vec3 identity = platform::eulerAngles(glm::vec3(1), glm::quat(1, 0, 0, 0), glm::vec3(0));
    EXPECT_EQ(identity, glm::vec3(0));
    // A local type with just these three members is enough for the one-argument eulerAngles, which
    // isn't tied to a named transform class.
    struct TransformLike {
        glm::vec3 scale{1};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 translation{0};
    } transform;
    transform.rotation = quarterTurnY;
    EXPECT_NEAR(platform::eulerAngles(transform).y, glm::half_pi<float>(), 1e-5f);
}

TEST(TransformMath, ShadowInsetTruncatesAndGuardsOddValues) {
    // The pairs fit half the third argument plus the size of a negative offset: y = -4 gives 5 + 4
    // = 9, while x = 3 adds nothing to 5.
    EXPECT_EQ(platform::shadowInset(3, -4, 10), (std::pair<std::int64_t, std::int64_t>{5, 9}));
    EXPECT_EQ(platform::shadowInset(0, 0, 7), (std::pair<std::int64_t, std::int64_t>{3, 3}));
    EXPECT_EQ(platform::shadowInset(-2.9, 0, 0), (std::pair<std::int64_t, std::int64_t>{2, 0}));
    // A NaN or infinite offset and a huge third argument still give finite integers, here 2^52 on
    // both axes.
    EXPECT_EQ(platform::shadowInset(std::nan(""), -INFINITY, 1e300),
              (std::pair<std::int64_t, std::int64_t>{4503599627370496, 4503599627370496}));
}

TEST(MathUtilities, InterpolationEasingAndComponents) {
    const glm::vec3 a(0, 0, 0), b(2, 4, 6);
    EXPECT_EQ(platform::Math::lerp(a, b, 0), a);
    EXPECT_EQ(platform::Math::lerp(a, b, 1), b);
    EXPECT_EQ(platform::Math::lerp(a, b, 0.5f), glm::vec3(1, 2, 3));
    // t isn't clamped, so 2 goes past b.
    EXPECT_EQ(platform::Math::lerp(a, b, 2), glm::vec3(4, 8, 12));
    EXPECT_FLOAT_EQ(platform::Math::lerp(1.0f, 3.0f, 0.25f), 1.5f);
    for (const float t : {0.0f, 0.5f, 1.0f}) {
        EXPECT_FLOAT_EQ(platform::Math::easeInOut(t), t);
    }
    EXPECT_FLOAT_EQ(platform::Math::easeInOut(0.2f) + platform::Math::easeInOut(0.8f), 1.0f);
    EXPECT_EQ(platform::withY(glm::vec3(1, 2, 3), 5.0f), glm::vec3(1, 5, 3));
    EXPECT_EQ(platform::withX(glm::vec3(1, 2, 3), 5.0f), glm::vec3(5, 2, 3));
    EXPECT_EQ(platform::withZ(glm::vec3(1, 2, 3), 5.0f), glm::vec3(1, 2, 5));
    using platform::operator*;
    // glm's own operator wants a scalar of the vector's float type, and argument-dependent lookup
    // doesn't search platform here, hence the using-declaration.
    EXPECT_EQ(2.0 * glm::vec3(1, 2, 3), glm::vec3(2, 4, 6));
    EXPECT_EQ(std::int64_t{3} * glm::vec3(1, 2, 3), glm::vec3(3, 6, 9));
    EXPECT_EQ(platform::arrayFrom(std::list<int>{3, 1, 2}), (std::vector<int>{3, 1, 2}));
}

TEST(QFLocale, LanguageAndDirection) {
    EXPECT_EQ(platform::QFLocale::languageCodeOf("ar_EG.UTF-8"), "ar");
    EXPECT_EQ(platform::QFLocale::languageCodeOf("en"), "en");
    EXPECT_EQ(platform::QFLocale::languageCodeOf("C.UTF-8"), std::nullopt);
    EXPECT_EQ(platform::QFLocale::languageCodeOf("POSIX"), std::nullopt);
    using Direction = platform::QFLocale::ReadingDirection;
    EXPECT_EQ(platform::QFLocale::writingDirection("ar"), Direction::rightToLeft);
    EXPECT_EQ(platform::QFLocale::writingDirection("he"), Direction::rightToLeft);
    EXPECT_EQ(platform::QFLocale::writingDirection("en"), Direction::leftToRight);
    EXPECT_EQ(platform::QFLocale::directionSign("ar"), -1.0f);
    EXPECT_EQ(platform::QFLocale::directionSign("de"), 1.0f);

    // The language follows the one locale resolver, PLAYDEN_LOCALE first.
    const char* variables[] = {"PLAYDEN_LOCALE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // nullopt marks a variable that was unset, as opposed to set but empty. The text is copied
    // because the pointer from getenv may not outlive unsetenv.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : variables) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        ::unsetenv(name);
    }
    ::setenv("LC_ALL", "ar_SA.UTF-8", 1);
    EXPECT_EQ(platform::QFLocale::currentLanguageCode(), "ar");
    EXPECT_TRUE(platform::QFLocale::isArabic());
    EXPECT_EQ(platform::QFLocale::writingDirection(), Direction::rightToLeft);
    EXPECT_EQ(platform::QFLocale::directionSign(), -1.0f);
    ::setenv("PLAYDEN_LOCALE", "de_DE", 1);
    // LC_ALL still says ar_SA here, so de proves that PLAYDEN_LOCALE wins.
    EXPECT_EQ(platform::QFLocale::currentLanguageCode(), "de");
    ::unsetenv("PLAYDEN_LOCALE");
    ::setenv("LC_ALL", "C", 1);
    {
        host::ScopedLogCapture capture;
        EXPECT_EQ(platform::QFLocale::currentLanguageCode(), "en");
        EXPECT_TRUE(capture.contains("using en"));
    }
    // EXPECT failures don't leave the test, so this restore is still reached after one; an ASSERT
    // above could return before it.
    for (std::size_t i = 0; i < std::size(variables); ++i) {
        if (saved[i])
            ::setenv(variables[i], saved[i]->c_str(), 1);
        else
            ::unsetenv(variables[i]);
    }
}

} // namespace

#include "platform/foundation/QuaternionCoding.hpp"

namespace {

TEST(QuaternionCoding, WritesXyzwAndReadsAnyOrder) {
    EXPECT_EQ(host::encodeJson(glm::quat(1, 0, 0, 0)), R"({"x":0,"y":0,"z":0,"w":1})");
    const auto rotation = host::decodeJson<glm::quat>(R"({"w":0.5,"z":-0.5,"extra":true,"y":0.5,"x":0.5})");
    // glm's constructor takes w first here, unlike the x, y, z, w order written to JSON. The
    // negative z would expose z landing in another component.
    EXPECT_EQ(rotation, glm::quat(0.5f, 0.5f, 0.5f, -0.5f));
    try {
        host::decodeJson<glm::quat>(R"({"x":0,"y":0,"z":0})");
        FAIL() << "w is required";
    } catch (const host::DecodingError& error) {
        EXPECT_EQ(error.kind(), host::DecodingError::Kind::keyNotFound);
    }
    EXPECT_THROW(host::decodeJson<glm::quat>(R"({"x":"0","y":0,"z":0,"w":1})"), host::DecodingError);
}

} // namespace
