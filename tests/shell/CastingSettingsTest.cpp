#include "OpenTable.h"
#include "editors/CastingSettingsWindow.h"
#include "engine/CastingEngine.h"
#include "support/TableInspection.h"
#include "table/CardNumberPanel.h"
#include "table/CardSurface.h"
#include "table/LabelButton.h"
#include "table/LayoutEditor.h"
#include "table/TableLabel.h"
#include "table/TableWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace vellorin {
namespace {

using testing::inside;

class CastingSettingsTest : public testing::OpenTable {
protected:
    // Chooses the slot from the casting bar and opens キャスティング設定 from the command bar.
    CastingSettingsWindow& open(int slot) {
        TableWindow& w = window ? *window : load();
        QTest::mousePress(w.castingButtons[slot], Qt::LeftButton);
        settle();
        QTest::mouseClick(w.commandBar, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mousePress(w.commandButton(Command::CastingSettings), Qt::LeftButton);
        QTest::mouseRelease(w.commandButton(Command::CastingSettings), Qt::LeftButton);
        settle();
        CastingSettingsWindow* settings = settingsWindow();
        if (!settings)
            throw std::runtime_error("no casting settings window");
        return *settings;
    }

    static CastingSettingsWindow* settingsWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* settings = qobject_cast<CastingSettingsWindow*>(widget);
                settings && settings->isVisible())
                return settings;
        return nullptr;
    }

    static void click(LabelButton* button) {
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        settle();
    }

    static void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    QByteArray castingFile(int slot) const {
        return folder.readBytes(QStringLiteral("DATA/SP%1.DAT").arg(slot));
    }
    Casting storedCasting(int slot) const {
        return loadCasting(slot, program.settings, {800, 480}).casting;
    }
};

TEST_F(CastingSettingsTest, GrabForLook) {
    saveCasting(1);
    CastingSettingsWindow& settings = open(1);
    settings.grab().save("/tmp/csw.png");
    window->grab().save("/tmp/cst.png");
}

} // namespace
} // namespace vellorin
