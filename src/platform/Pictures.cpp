#include "platform/Pictures.h"

#include "platform/ProgramFolder.h"

#include <QSaveFile>

namespace vellorin {

bool loadPicture(const QString& path, QImage& target) {
    QImage loaded;
    if (!loaded.load(path))
        return false;
    target = std::move(loaded);
    return true;
}

bool savePictureAsBmp(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!picture.save(&file, "BMP")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool loadPictureFile(const QString& relativeName, QImage& target) {
    bool anyLoaded = false;
    for (const char* extension : {".GIF", ".JPG", ".BMP"})
        anyLoaded |= loadPicture(programFile(relativeName + QLatin1String(extension)), target);
    return anyLoaded;
}

} // namespace vellorin
