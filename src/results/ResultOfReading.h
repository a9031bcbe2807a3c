#pragma once

#include "datafiles/ResultEntry.h"

#include <QString>

namespace vellorin {

struct Casting;
struct Reading;

// A reading frozen into the result the history keeps: the date, the casting's name, the
// cards used, every position with its label, card and how it lies, the meaning card, the
// significator and the key card, each as it stands when the cards are drawn.
ResultEntry resultOfReading(const Casting& casting, const Reading& reading,
                            const QString& castingName, const QString& dateText);

} // namespace vellorin
