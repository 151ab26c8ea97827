// The message box's picture, as drawn before any window opens: a long message wraps within the
// box, dark on its light face, and the OK button lies below the text, inside the box.
#include "host/render/MessageBox.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The rows and columns that hold dark ink, within `area`.
struct Ink {
    int top = -1, bottom = -1, left = -1, right = -1;
};
Ink inkWithin(const host::ImageSurface& picture, const host::Rect& area) {
    Ink ink;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.maxY()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.maxX()); ++x) {
            const auto pixel = picture.pixel(x, y);
            if (pixel.r + pixel.g + pixel.b > 0.9f)
                continue;
            ink.top = ink.top < 0 ? y : ink.top;
            ink.bottom = y;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}

TEST(MessageBox, ALongMessageWrapsWithinTheBoxAboveItsButton) {
    const std::string shortText = "The data folder /tmp/a cannot be written.";
    const std::string longText = "Another Playden is already running with the data folder "
                                 "/home/someone/.local/share/playden-with-a-rather-long-name.\n"
                                 "Close it first, or give --home another folder.";
    const auto one = host::drawMessageBox(shortText);
    const auto three = host::drawMessageBox(longText);
    ASSERT_TRUE(one.picture.isValid());
    ASSERT_TRUE(three.picture.isValid());
    EXPECT_EQ(one.picture.width(), three.picture.width()) << "the box keeps its width";
    EXPECT_GT(three.picture.height(), one.picture.height()) << "and grows to hold more lines";

    for (const auto* box : {&one, &three}) {
        const auto& picture = box->picture;
        const host::Rect whole{0, 0, static_cast<double>(picture.width()),
                               static_cast<double>(picture.height())};
        EXPECT_GE(box->button.x, 0);
        EXPECT_LE(box->button.maxX(), whole.width);
        EXPECT_LE(box->button.maxY(), whole.height);
        // The text: dark ink above the button, clear of the box's edges.
        const auto text = inkWithin(picture, {0, 0, whole.width, box->button.y});
        ASSERT_GE(text.top, 0) << "the message is drawn";
        EXPECT_GE(text.left, 8);
        EXPECT_LE(text.right, picture.width() - 8);
        EXPECT_LT(text.bottom, box->button.y);
        const auto face = picture.pixel(2, 2);
        EXPECT_GT(face.r + face.g + face.b, 2.7f) << "a light face";
    }
}

} // namespace
