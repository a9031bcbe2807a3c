#include "picturegen/ProgramPictures.h"

#include "picturegen/RuneTiles.h"
#include "picturegen/TableBackgrounds.h"
#include "picturegen/TarotBacks.h"
#include "picturegen/WindowPictures.h"

#include <QDir>
#include <QSaveFile>
#include <QTransform>

namespace vellorin::picturegen {

namespace {

constexpr int runeBackNumber = 26;
constexpr int tarotBackNumber = 79;
const char* const deckSuffixes[] = {"", "_A", "_B", "_C", "_D"};

class PictureWriter {
public:
    explicit PictureWriter(const QString& programFolder) : folder(programFolder) {}

    // `relative` is the file name below the program folder without its extension.
    void write(const QString& relative, const QImage& picture) {
        const QString path = folder + QLatin1Char('/') + relative + QStringLiteral(".BMP");
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Written whole or not at all, so that a failed run leaves no broken picture.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "BMP") || !file.commit())
            errors << QStringLiteral("%1: %2").arg(path, file.errorString());
    }

    // The four files P (as given), N, L and R of one card; every '?' in `pattern` becomes
    // the orientation letter.
    void writeOrientations(const QString& pattern, const QImage& upright) {
        static const char letters[] = {'P', 'L', 'N', 'R'};
        for (int quarterTurns = 0; quarterTurns < 4; ++quarterTurns)
            write(QString(pattern).replace(u'?', QLatin1Char(letters[quarterTurns])),
                  turned(upright, quarterTurns));
    }

    QStringList errors;

private:
    QString folder;
};

QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

QImage turned(const QImage& picture, int quarterTurns) {
    return quarterTurns % 4 == 0 ? picture
                                 : picture.transformed(QTransform().rotate(90 * quarterTurns));
}

QStringList writeProgramPictures(const QString& programFolder) {
    PictureWriter writer(programFolder);
    // Each rune also at twice its size, written after it: the table takes the finer twin
    // while it is not older than the picture it stands for.
    for (int card = 1; card <= runeBackNumber; ++card)
        for (int scale : {1, 2}) {
            const QImage face = card == runeBackNumber ? runeBack(scale) : runeFace(card, scale);
            writer.writeOrientations(QStringLiteral("RUNE/RUNE_?/RUNE_?") + twoDigits(card) +
                                         (scale == 2 ? QStringLiteral("@2x") : QString()),
                                     face);
        }
    for (int deck = 0; deck < 5; ++deck) {
        writer.writeOrientations(QStringLiteral("PICT/CARD_?") + QLatin1String(deckSuffixes[deck]) +
                                     QStringLiteral("/CARD_?") + twoDigits(tarotBackNumber),
                                 tarotBack(deck));
    }
    for (int number = 1; number <= backgroundCount; ++number)
        writer.write(QStringLiteral("PICT/BACK") + twoDigits(number), tableBackground(number));
    writer.write(QStringLiteral("PICT/BAR_U"), castingBarTile());
    writer.write(QStringLiteral("PICT/BAR_D"), commandBarTile());
    writer.write(QStringLiteral("PICT/WAKU"), meaningPanelFrame());
    writer.write(QStringLiteral("PICT/MENU_BK"), castingListBackground());
    writer.write(QStringLiteral("PICT/OPEN"), splashPicture());
    return writer.errors;
}

} // namespace vellorin::picturegen
