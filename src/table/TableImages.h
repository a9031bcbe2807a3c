#pragma once

namespace vellorin {

class MAIN_P;

// The pictures of the table that come from files: card backs, the bar tiles, the frame of
// the meaning panel and the table background.

// Loads the four rune backs; tells the user when the upright back is missing.
void loadCardBacksAtStartup(MAIN_P& window);

// The bar tiles laid side by side across the screen width behind both bars.
void BUILD_BAR_BACKGROUNDS(MAIN_P& window);

void LOAD_PANEL_FRAME(MAIN_P& window);

// Table background n (1..10), stretched over the table or at its own size.
void SHOW_BACKGROUND(MAIN_P& window, int n);

} // namespace vellorin
