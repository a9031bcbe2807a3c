#pragma once

class QWidget;

namespace vellorin {

// Brings an open window forward, as every command does for the window it opens: a
// minimised window is restored and activated, a normal one activated, a maximised one left
// as it is.
void bringForward(QWidget& window);

// Places a window so that its outer frame is centred on `owner`'s.
void centreOn(QWidget& window, const QWidget& owner);

} // namespace vellorin
