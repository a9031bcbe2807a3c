#pragma once

namespace vellorin {

class MAIN_P;

// Gives the table, its labels, read-outs, meaning bars and panel, and the bar buttons the
// colours of the settings.
void APPLY_TABLE_COLOURS(MAIN_P& window);

} // namespace vellorin
