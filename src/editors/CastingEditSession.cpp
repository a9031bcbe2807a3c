#include "editors/CastingEditSession.h"

#include "datafiles/CastingFile.h"
#include "datafiles/CastingRegistry.h"
#include "datafiles/ProgramData.h"
#include "datafiles/RecordText.h"
#include "platform/Messages.h"

namespace vellorin {

CastingEditSession::CastingEditSession(ProgramData& program, int slot, Casting casting,
                                       QSize placesTableSize, Origin origin)
    : program(program), slot_(slot), casting_(std::move(casting)), stored(casting_),
      placesTableSize(placesTableSize), measure([placesTableSize] { return placesTableSize; }),
      origin_(origin) {}

void CastingEditSession::measureTableWith(std::function<QSize()> measureTable) {
    measure = std::move(measureTable);
}

void CastingEditSession::readFromFile() {
    take(loadCasting(slot_, program.settings, measure()));
}

// A slot without a casting file starts a new casting of runes; so does a refused file.
void CastingEditSession::take(CastingRead read) {
    switch (read.status) {
    case CastingRead::Status::Read:
        origin_ = Origin::Stored;
        break;
    case CastingRead::Status::Missing:
        origin_ = Origin::New;
        break;
    case CastingRead::Status::Refused:
        origin_ = Origin::Refused;
        break;
    }
    if (origin_ != Origin::Stored) {
        read.casting = Casting{};
        read.casting.deckKind = DeckKind::Rune;
    }
    CastingRegistry(program.settings).nameCasting(read.casting, slot_);
    casting_ = std::move(read.casting);
    stored = casting_;
    placesTableSize = measure();
    applied_ = false;
    emit changed();
}

bool CastingEditSession::locked() const {
    return CastingRegistry(program.settings).isChangeForbidden(slot_);
}

QString CastingEditSession::title() const {
    return QStringLiteral("[%1] %2").arg(slot_).arg(CastingRegistry(program.settings).name(slot_));
}

QString CastingEditSession::refusedFileNotice() const {
    if (origin_ != Origin::Refused)
        return {};
    return QStringLiteral("SP%1.DAT は読み込めなかったため空の内容です。保存すると置き換えます。")
        .arg(slot_);
}

void CastingEditSession::apply(const std::function<void(Casting&)>& change) {
    change(casting_);
    // The layout was taken from the table as it is now.
    placesTableSize = measure();
    applied_ = true;
    emit changed();
}

void CastingEditSession::dropApplied() {
    if (!applied_)
        return;
    casting_ = stored;
    applied_ = false;
    emit changed();
}

bool CastingEditSession::save() {
    return write(casting_);
}

bool CastingEditSession::saveWith(const std::function<void(Casting&)>& change) {
    Casting edited = casting_;
    change(edited);
    if (!write(edited))
        return false;
    casting_ = std::move(edited);
    emit changed();
    return true;
}

// The file holds the slot's registry name and the table size its places refer to; what it
// holds now is the casting as stored.
bool CastingEditSession::write(Casting& casting) {
    if (!mayReplaceRefusedFile() || !saveCasting(slot_, casting, program.settings, placesTableSize))
        return false;
    casting.savedTableSize = placesTableSize;
    CastingRegistry(program.settings).nameCasting(casting, slot_);
    stored = casting;
    origin_ = Origin::Stored;
    applied_ = false;
    return true;
}

// A file the program could not read is replaced only when the user says so; a
// change-forbidden slot is refused by the writer, so nothing is asked there.
bool CastingEditSession::mayReplaceRefusedFile() const {
    if (origin_ != Origin::Refused || locked())
        return true;
    return Messages::current().askYesNo(
        QStringLiteral("キャスティング用データ [ SP%1.DAT ] は読み込めなかったファイルです。")
            .arg(slot_) +
        newLine + QStringLiteral("保存するとこのファイルを置き換えます。よろしいですか？"));
}

} // namespace vellorin
