#include "editors/SavedWord.h"

#include "platform/Clock.h"

#include <QFileInfo>
#include <QWidget>

namespace vellorin {

QString savedWord(const QString& writtenPath) {
    return QStringLiteral("%1 に保存しました（%2）")
        .arg(QFileInfo(writtenPath).fileName(),
             Clock::current().now().time().toString(QStringLiteral("hh:mm")));
}

void showTitleWithWord(QWidget& window, const QString& name, const QString& word) {
    window.setWindowTitle(word.isEmpty() ? name : name + QStringLiteral(" － ") + word);
}

} // namespace vellorin
