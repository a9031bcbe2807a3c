#include "platform/QtTranslations.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// The README's commands install Qt's Japanese catalogue; message boxes then answer in
// Japanese whatever the system's language.
TEST(QtTranslations, QtsOwnButtonsSpeakJapanese) {
    ASSERT_TRUE(installJapaneseQtTranslations());
    QMessageBox box(QMessageBox::Question, "Vellorin", "保存しますか？",
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("はい")));
    EXPECT_TRUE(box.button(QMessageBox::No)->text().contains(QStringLiteral("いいえ")));
}

} // namespace
} // namespace vellorin
