#pragma once

#include "platform/Replaceable.h"

class QPrinter;
class QWidget;

namespace vellorin {

// Where a print goes: the printer the user chooses, a PDF file among them.
class PrinterChoice : public Replaceable<PrinterChoice> {
public:
    virtual ~PrinterChoice() = default;
    // Sets up `printer` as the user chooses; false when the user cancels.
    virtual bool choose(QPrinter& printer, QWidget* parent) = 0;
    // The choice in use; tests install one that prints to a file, nullptr restores the real one.
    static PrinterChoice& current();
};

// The window system's print dialog.
class PrintDialogChoice final : public PrinterChoice {
public:
    bool choose(QPrinter& printer, QWidget* parent) override;
};

} // namespace vellorin
