/*
 * Checks that showHourglass sets the override cursor to the wait shape without stacking: after two
 * calls, one showDefaultPointer leaves no override cursor at all.
 */
#include "platform/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

TEST(MousePointer, IsOneSettingNotAStack) {
    showHourglass();
    showHourglass();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

    showDefaultPointer();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace vellorin
