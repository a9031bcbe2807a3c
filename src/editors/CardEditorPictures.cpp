// The card editor's pictures: the picture files of a card, the clipboard, saving, and the
// turns that grow on the screen while the window goes on answering.
#include "datafiles/FileMessages.h"
#include "datafiles/RecordText.h"
#include "editors/CardEditor.h"
#include "editors/PictureSurface.h"
#include "editors/SavedWord.h"
#include "engine/CardFaces.h"
#include "platform/Clipboard.h"
#include "platform/Detached.h"
#include "platform/Durations.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"
#include "widgets/LabelButton.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPixmap>
#include <QPointer>

namespace vellorin {

namespace {

QChar letterOf(CardPicture kind) {
    static const QChar letters[] = {u'P', u'N', u'L', u'R'};
    return letters[static_cast<int>(kind)];
}

QString pictureName(int card, CardPicture kind) {
    return cardPictureName(DeckKind::Rune, {}, letterOf(kind), card);
}

} // namespace

void CardEditor::showStoredPicture() {
    if (const std::optional<QSize> size = pictureFileSize(pictureName(card, picture));
        size && !fitsPictureLimit(*size)) {
        refusePicture(*size);
        return;
    }
    QImage read;
    if (!loadPictureFile(pictureName(card, picture), read))
        return;
    stored = read;
    pictureEdited = false;
    showPicture(read);
}

void CardEditor::showPicture(const QImage& picture) {
    shown = picture;
    pictureSurface->setPicture(QPixmap::fromImage(picture));
}

void CardEditor::showSize() {
    widthReadout->setText(QString::number(shown.width()));
    heightReadout->setText(QString::number(shown.height()));
    const std::optional<QSize> usual = usualSize();
    const bool differs = !shown.isNull() && usual && *usual != shown.size();
    sizeWarning->setText(differs ? QStringLiteral("ほかのカードのこの画像は　横 %1　縦 %2　です。")
                                       .arg(usual->width())
                                       .arg(usual->height())
                                 : QString());
}

std::optional<QSize> CardEditor::usualSize() const {
    QMap<QPair<int, int>, int> counts;
    for (int each = 1; each <= cardBackButton; ++each)
        if (const std::optional<QSize> size = pictureFileSize(pictureName(each, picture)))
            ++counts[{size->width(), size->height()}];
    if (counts.isEmpty())
        return std::nullopt;
    auto most = counts.constBegin();
    for (auto each = counts.constBegin(); each != counts.constEnd(); ++each)
        if (each.value() > most.value())
            most = each;
    return QSize(most.key().first, most.key().second);
}

void CardEditor::refusePicture(QSize size) {
    Messages::current().showOk(
        QStringLiteral("この画像は　横 %1　縦 %2　です。").arg(size.width()).arg(size.height()) +
        newLine +
        QStringLiteral("横、縦とも %1 までの画像を使って下さい。").arg(largestPictureSide));
}

// Without a picture on the clipboard nothing changes; a picture too large to take, or one
// that cannot be read, is said so.
void CardEditor::pastePicture() {
    Clipboard& clipboard = Clipboard::current();
    const std::optional<QSize> size = clipboard.imageSize();
    if (size && !fitsPictureLimit(*size)) {
        refusePicture(*size);
        return;
    }
    const QImage pasted = clipboard.image();
    if (pasted.isNull()) {
        if (size)
            Messages::current().showOk(
                QStringLiteral("クリップボードの画像を読み込めませんでした。"));
        return;
    }
    showPicture(pasted);
    pictureEdited = true;
    showSize();
}

void CardEditor::copyPicture() {
    Clipboard& clipboard = Clipboard::current();
    clipboard.clear();
    if (!shown.isNull())
        clipboard.setImage(shown);
}

void CardEditor::clearPicture() {
    if (shown.isNull())
        return;
    showPicture(QImage());
    pictureEdited = true;
    showSize();
}

// A BMP beside any GIF or JPEG of the same name, which it wins over from then on.
bool CardEditor::savePicture() {
    if (shown.isNull()) {
        Messages::current().showOk(QStringLiteral("保存する画像がありません。"));
        return false;
    }
    const QString path = programFile(pictureName(card, picture) + QStringLiteral(".BMP"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const std::optional<int> failure = savePictureAsBmp(shown, path)) {
        reportWriteFailure(path, *failure);
        return false;
    }
    stored = shown;
    pictureEdited = false;
    showSize();
    showTitleWithWord(*this, name(), savedWord(path));
    emit pictureSaved(card);
    return true;
}

void CardEditor::startTurn(PictureTurn turning) {
    if (turn || shown.isNull())
        return;
    turn = Turn{shown.size(), turning, ++turnGeneration};
    setTurning(true);
    startDetached(growTurnedPicture(), QStringLiteral("Turning the picture of card %1").arg(card));
}

// The picture is turned at once; the turn then grows on a black ground a band of rows each
// frame. Closing the window or finishing the turn at once leaves the loop at its next frame.
QCoro::Task<> CardEditor::growTurnedPicture() {
    const QPointer<CardEditor> window(this);
    const Turn growing = *turn;
    shown = turnedPicture(shown, growing.turn);
    pictureSurface->setPicture(QPixmap::fromImage(shown), {});
    const int rows = growing.sourceSize.height();
    const int band = turnRowsPerFrame(rows, pictureTurnFramesAtMost);
    for (int made = band; made < rows + band; made += band) {
        pictureSurface->showPart(turnedRows(growing.sourceSize, made, growing.turn));
        co_await QCoro::sleepFor(pictureTurnFrame);
        if (!window || !turn || turn->generation != growing.generation)
            co_return;
    }
    finishTurn();
}

void CardEditor::finishTurn() {
    if (!turn)
        return;
    pictureSurface->showPart(shown.rect());
    turn.reset();
    pictureEdited = true;
    setTurning(false);
    showSize();
}

// While a picture turns, the choices of card and picture and the picture commands wait.
void CardEditor::setTurning(bool on) {
    for (int button = 1; button <= cardBackButton; ++button)
        cardButtons[button]->setEnabled(!on);
    for (LabelButton* button : pictureKindButtons)
        button->setEnabled(!on);
    for (LabelButton* button : turnButtons)
        button->setEnabled(!on);
    for (LabelButton* button :
         {pastePictureButton, copyPictureButton, clearPictureButton, savePictureButton})
        button->setEnabled(!on);
    if (on)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

} // namespace vellorin
