#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace vellorin::testing {

// Takes the place of the desktop's handler of file addresses and records what the program
// asked it to open. Installed for as long as it lives.
class OpenedUrls final : public QObject {
    Q_OBJECT

public:
    OpenedUrls();
    ~OpenedUrls() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace vellorin::testing
