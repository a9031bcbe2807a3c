/*
 * Checks the shared Clipboard from Clipboard::current: a text set reads back, an image set reads
 * back with its size and pixels, and clear leaves neither text nor image behind.
 */
#include "platform/Clipboard.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

TEST(Clipboard, HoldsATextOrAPictureUntilCleared) {
    Clipboard& clipboard = Clipboard::current();
    clipboard.setText("ルーン　結果");
    EXPECT_EQ(clipboard.text(), "ルーン　結果");

    QImage card(3, 4, QImage::Format_RGB32);
    card.fill(Qt::magenta);
    clipboard.setImage(card);
    const QImage copied = clipboard.image();
    EXPECT_EQ(copied.size(), QSize(3, 4));
    EXPECT_EQ(copied.pixelColor(2, 3), QColor(Qt::magenta));

    clipboard.clear();
    EXPECT_TRUE(clipboard.text().isEmpty());
    EXPECT_TRUE(clipboard.image().isNull());
}

} // namespace
} // namespace vellorin
