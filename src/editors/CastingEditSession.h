#pragma once

#include "datafiles/Casting.h"

#include <QObject>
#include <QSize>

#include <functional>

namespace vellorin {

struct ProgramData;

// The casting of one slot while the editors work on it. The casting settings window, the
// layout editing on the table and the operation editor share it: each applies its own part
// of the casting to it, and saving writes what was applied. What an editor has not applied
// stays in that editor, so that one editor saving never loses another's edits.
class CastingEditSession final : public QObject {
    Q_OBJECT

public:
    // Whether the slot had a casting file, or the casting is being made anew.
    enum class Origin { Stored, New };
    CastingEditSession(ProgramData& program, int slot, Casting casting, QSize tableSize,
                       Origin origin = Origin::Stored);

    int slot() const { return slot_; }
    bool isNew() const { return origin_ == Origin::New; }
    // Some editor applied its part since the session began.
    bool applied() const { return applied_; }
    // The casting as applied.
    const Casting& casting() const { return casting_; }
    // A change-forbidden slot: it may be edited, never written.
    bool locked() const;

    // An editor's part becomes the casting's.
    void apply(const std::function<void(Casting&)>& change);
    // Writes the applied casting to its slot under its registry name and the table's
    // present size. False when nothing was written (a change-forbidden slot, which is said,
    // or a failed write, which is reported).
    bool save();
    // Writes the casting with an editor's part applied. The part becomes the casting's only
    // when it was written: an editor that applies only by saving leaves nothing behind when
    // its save is refused or fails and the user then discards the edits.
    bool saveWith(const std::function<void(Casting&)>& change);

signals:
    void changed();

private:
    bool write(Casting& casting) const;

    ProgramData& program;
    int slot_;
    Casting casting_;
    QSize tableSize;
    Origin origin_;
    bool applied_ = false;
};

} // namespace vellorin
