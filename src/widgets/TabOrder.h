#pragma once

class QWidget;

namespace vellorin {

// Tab walks the window's controls as a page is read: row by row from the top, each row from
// the left. The windows place their controls by coordinates, so the order they were made in
// says nothing; the order is taken again each time the window is shown, when every control
// stands where it will be. Pages lying on top of each other are each read whole, and Tab
// passes over the hidden ones.
void orderTabByPlace(QWidget* window);

} // namespace vellorin
