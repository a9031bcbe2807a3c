#pragma once

#include "platform/Replaceable.h"

#include <QColor>
#include <QFont>

#include <optional>

class QWidget;

namespace vellorin {

// The window system's own dialogs for a colour and a font, offered beside the program's
// palette and font list.
class StandardDialogs : public Replaceable<StandardDialogs> {
public:
    virtual ~StandardDialogs() = default;
    // The colour or font the user chose, starting from `initial`; nothing when cancelled.
    virtual std::optional<QColor> chooseColour(const QColor& initial, QWidget* parent) = 0;
    virtual std::optional<QFont> chooseFont(const QFont& initial, QWidget* parent) = 0;

    // The dialogs in use; tests install a scripted double, nullptr restores the real ones.
    static StandardDialogs& current();
};

class WindowDialogs final : public StandardDialogs {
public:
    std::optional<QColor> chooseColour(const QColor& initial, QWidget* parent) override;
    std::optional<QFont> chooseFont(const QFont& initial, QWidget* parent) override;
};

} // namespace vellorin
