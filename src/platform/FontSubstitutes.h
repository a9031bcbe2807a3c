#pragma once

namespace vellorin {

// The data files name Windows Japanese fonts ("ＭＳ Ｐ明朝", "MS Gothic", ...); maps each
// of them to the matching IPA font, so that a font of that name draws in the IPA one.
void installJapaneseFontSubstitutes();

} // namespace vellorin
