/*
 * current() returns the test's installed choice if there is one, else one static PrintDialogChoice
 * that shows a modal print dialog for the printer.
 */
#include "platform/PrinterChoice.h"

#include <QPrintDialog>
#include <QPrinter>

namespace vellorin {

PrinterChoice& PrinterChoice::current() {
    static PrintDialogChoice printDialog;
    return installedOr(printDialog);
}

bool PrintDialogChoice::choose(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vellorin
