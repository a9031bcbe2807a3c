#include "shell/VersionWindow.h"

#include "datafiles/RecordText.h"
#include "datafiles/SettingsRecord.h"
#include "platform/Messages.h"
#include "table/Bevel.h"
#include "table/BevelPainting.h"
#include "table/LabelButton.h"
#include "table/SlotFonts.h"
#include "table/WindowPlacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace vellorin {

namespace {

constexpr QSize windowSize(360, 190);
constexpr QRect closeButtonPlace(120, 150, 121, 15);

QLabel* centredLabel(const QString& text, int top, int height, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(0, top, windowSize.width(), height);
    return label;
}

} // namespace

VersionWindow::VersionWindow(const SettingsRecord& settings, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      settings(settings) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("バージョン情報"));
    setFixedSize(windowSize);
    setFont(QFont(QStringLiteral("ＭＳ Ｐ明朝"), 9));
    programName = centredLabel(messageTitle, 24, 40, this);
    QFont title = programName->font();
    title.setPointSize(24);
    programName->setFont(title);
    programVersion = centredLabel(
        QStringLiteral("バージョン %1").arg(QStringLiteral(VELLORIN_VERSION)), 76, 20, this);
    dataVersionText = centredLabel(QStringLiteral("データファイル バージョン %1").arg(dataVersion),
                                   100, 20, this);
    closeButton = new LabelButton(QStringLiteral("OK"), this);
    closeButton->setGeometry(closeButtonPlace);
    connect(closeButton, &LabelButton::pressed, this,
            [this] { drawBevel(BevelPlace::Window, this, closeButton, BevelLook::Pressed); });
    connect(closeButton, &LabelButton::released, this,
            [this] { drawBevel(BevelPlace::Window, this, closeButton, BevelLook::Raised); });
    connect(closeButton, &LabelButton::clicked, this, &QWidget::close);
    drawBevel(BevelPlace::Window, this, closeButton, BevelLook::Raised);
    registerFontedWindow(WindowCode::Version, this);
    vellorin::applyWindowFonts(WindowCode::Version);
    if (owner)
        centreOn(*this, *owner->window());
}

VersionWindow::~VersionWindow() = default;

void VersionWindow::applyWindowFonts() {
    for (QWidget* text :
         std::initializer_list<QWidget*>{programVersion, dataVersionText, closeButton})
        applySlotFont(settings, text, FontSlot::Common);
}

// OK is the window's one button: Enter presses it, and Esc closes as it does.
void VersionWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void VersionWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    paintLabelButtonBevels(*this, painter);
}

} // namespace vellorin
