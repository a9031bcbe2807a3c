/*
 * Builds the fixture every table test starts from. It sets the settings to full-size zoom and
 * writes the two rune back files. A table widget is then created, loaded and shown only when a
 * test asks for it, after the test has set what it needs.
 */
#include "TableOnItsOwn.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace vellorin::testing {

TableOnItsOwn::TableOnItsOwn() {
    // The tests count in the table's own pixels; those of the zoom ask for theirs.
    settings.tableZoom = TableZoom::Percent100;
    writePicture("RUNE/RUNE_P/RUNE_P26.BMP", {41, 71});
    writePicture("RUNE/RUNE_L/RUNE_L26.BMP", {71, 41});
}

TableOnItsOwn::~TableOnItsOwn() = default;

void TableOnItsOwn::writePicture(const QString& relative, QSize size, QColor colour) const {
    const QString path = folder.path(relative);
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const bool bmp = relative.endsWith(".BMP", Qt::CaseInsensitive);
    // ASSERT_TRUE in a void helper returns only from this helper, not from the test, and the
    // relative name is added to the failure message.
    ASSERT_TRUE(picture.save(path, bmp ? "BMP" : "PNG")) << relative.toStdString();
}

TableWidget& TableOnItsOwn::showTable() {
    // Each call replaces the previous widget and destroys it, so a test can call showTable again
    // to reload pictures after changing the files.
    table = std::make_unique<TableWidget>(settings, nullptr);
    table->resize(800, 480);
    table->loadPictures();
    table->applyColours();
    table->applyFonts();
    table->show();
    return *table;
}

} // namespace vellorin::testing
