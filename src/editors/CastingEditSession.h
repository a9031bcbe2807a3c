#pragma once

#include "datafiles/Casting.h"

#include <QObject>
#include <QSize>

#include <functional>

namespace vellorin {

struct CastingRead;
struct ProgramData;

// The casting of one slot while the editors work on it: the casting settings window, the
// layout editing on the table, the operation editor and the description window share it,
// and each applies its own part to it. What an editor has not applied stays in that
// editor, so that one editor saving never loses another's edits.
//
// Its life: it is read from the slot's file, and read again whenever nothing is pending (an
// editor opens, the registry replaces the file). It is clean (as the file holds it) until
// the casting settings window applies ("更新"): then it is applied, which the disk does not
// have, and counts as unsaved until it is written or dropped. Writing makes it clean again.
class CastingEditSession final : public QObject {
    Q_OBJECT

public:
    // What the slot's file gave: a casting, nothing (a casting is made anew), or a file the
    // program refused (another version, too large), which a save replaces.
    enum class Origin { Stored, New, Refused };

    // The casting as read on a table of `placesTableSize`, which its places refer to.
    CastingEditSession(ProgramData& program, int slot, Casting casting, QSize placesTableSize,
                       Origin origin = Origin::Stored);

    // How the session measures the table when it reads the file or the layout is applied;
    // without it, the table keeps the size the session was made with.
    void measureTableWith(std::function<QSize()> measure);
    // The casting as the slot's file holds it now, on the present table.
    void readFromFile();
    // The casting as `read` gave it, on the present table.
    void take(CastingRead read);

    int slot() const { return slot_; }
    Origin origin() const { return origin_; }
    bool isNew() const { return origin_ != Origin::Stored; }
    // Applied and not written: the session is not as the file holds it.
    bool applied() const { return applied_; }
    // The casting as applied.
    const Casting& casting() const { return casting_; }
    // A change-forbidden slot: it may be edited, never written.
    bool locked() const;
    // The casting as questions name it: its slot and its registry name, "[3] 三枚引き".
    QString title() const;
    // What an editor's window says of a file the program refused, empty for any other.
    QString refusedFileNotice() const;

    // An editor's part becomes the casting's, laid out on the present table.
    void apply(const std::function<void(Casting&)>& change);
    // Drops what was applied and not written: the casting is as last read or written.
    void dropApplied();
    // Writes the applied casting to its slot under its registry name, with the size of the
    // table its places refer to. False when nothing was written (a change-forbidden slot,
    // which is said; a refused file the user keeps; a failed write, which is reported).
    bool save();
    // Writes the casting with an editor's part applied. The part becomes the casting's only
    // when it was written: an editor that applies only by saving leaves nothing behind when
    // its save is refused or fails and the user then discards the edits.
    bool saveWith(const std::function<void(Casting&)>& change);

signals:
    void changed();

private:
    bool write(Casting& casting);
    bool mayReplaceRefusedFile() const;

    ProgramData& program;
    int slot_;
    Casting casting_;
    // The casting as last read or written.
    Casting stored;
    QSize placesTableSize;
    std::function<QSize()> measure;
    Origin origin_;
    bool applied_ = false;
};

} // namespace vellorin
