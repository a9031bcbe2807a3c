/*
 * Makes the words editor windows put in their titles: which file a save wrote and when, by the
 * program's clock, and a casting's title, where a refused-file notice takes the place of the last
 * save.
 */
#include "editors/SavedWord.h"

#include "editors/CastingEditSession.h"
#include "platform/Clock.h"
#include "widgets/ToolWindow.h"

#include <QFileInfo>
#include <QWidget>

namespace vellorin {

QString savedWord(const QString& writtenPath) {
    return QStringLiteral("%1 に保存しました（%2）")
        .arg(QFileInfo(writtenPath).fileName(),
             Clock::current().now().time().toString(QStringLiteral("hh:mm")));
}

void showTitleWithWord(QWidget& window, const QString& name, const QString& word) {
    // An empty word leaves the window's name alone.
    window.setWindowTitle(word.isEmpty() ? name : name + QStringLiteral(" － ") + word);
}

void showCastingTitle(ToolWindow& window, const CastingEditSession* session,
                      const QString& lastSave) {
    const QString notice = session ? session->refusedFileNotice() : QString();
    // A non-empty notice wins over the last save.
    showTitleWithWord(window, window.nameWith(session ? session->title() : QString()),
                      notice.isEmpty() ? lastSave : notice);
}

} // namespace vellorin
