/*
 * Judges whether an open data file can be used and words the refusal when it cannot. CheckDataFile
 * first looks for the required tables, then reads both ends of each table, then the version mark,
 * and on request runs SQLite's own check; the mark is judged only after all these reads have
 * passed. A step that fails goes through readFailed, which tells a lack of room from an unreadable
 * file. DataFileRefusal also words states that CheckDataFile does not set itself, such as
 * NotWritable and ForeignJournal.
 */
#include "core/datafile/datafilecheck.h"

#include <QDir>
#include <QFileInfo>

#include "core/datafile/noroom.h"
#include "core/datafile/versionmark.h"
#include "core/schemaversion.h"
#include "platform/db/database.h"
#include "platform/db/fieldtype.h"
#include "platform/db/query.h"

namespace rivo::core {

namespace {

const QString kSettingsTable = QStringLiteral("自社情報");
const QString kLedgerTable = QStringLiteral("顧客元帳");

// The first and the last row of a table lie on its leftmost and rightmost pages: reading
// both walks the table's tree from top to bottom twice.
bool tableReads(db::Database& db, const QString& table) {
    // Pages between the two ends are not read, so damage in the middle of a large table can pass
    // here; the full check covers the rest.
    const QString name = db::quoteIdent(table);
    db::Query first = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid LIMIT 1").arg(name));
    if (!first.ok()) return false;
    // The result is ignored because an empty table is fine; a read error shows in ok() afterwards.
    first.next();
    return first.ok() &&
           db.scalar(QStringLiteral("SELECT max(rowid) FROM %1").arg(name)).has_value();
}

// quick_check gives the single row "ok" when it finds nothing wrong, and otherwise describes the
// problems. It is faster than integrity_check because it does not compare index contents with
// their tables.
bool passesQuickCheck(db::Database& db) {
    const auto verdict = db.scalar(QStringLiteral("PRAGMA quick_check"));
    return verdict && verdict->toString() == QStringLiteral("ok");
}

// A read that failed: the file's fault, unless a statement since `faults` failed for want of
// room.
DataFileVerdict readFailed(db::Database& db, quint64 faults) {
    DataFileVerdict verdict;
    // The count guards against an old failure: if it was 3 when the check began and is still 3,
    // the last recorded failure came earlier and says nothing about this read.
    if (db.faultCount() > faults && db.lastFailureLackedRoom()) {
        verdict.state = DataFileState::NoRoom;
        verdict.folder = QFileInfo(db.path()).absolutePath();
    }
    return verdict;
}

// Any mark not recognised as accepted or newer ends as UnknownMark, so a doubtful file is refused,
// not opened.
DataFileState stateOfMark(const QString& mark) {
    switch (JudgeVersionMark(mark)) {
        case VersionMark::Accepted:
            return DataFileState::Usable;
        case VersionMark::Newer:
            return DataFileState::Newer;
        case VersionMark::Unknown:
            break;
    }
    return DataFileState::UnknownMark;
}

}  // namespace

DataFileVerdict CheckDataFile(db::Database& db, bool full) {
    if (!db.isOpen()) return {};
    // Taken before the first statement, so that a failure in any step below counts as new.
    const quint64 faults = db.faultCount();
    // A table that is simply absent also ends here; with no new fault the verdict keeps its
    // default state.
    if (!db.hasTable(kSettingsTable) || !db.hasTable(kLedgerTable)) return readFailed(db, faults);
    for (const QString& table : db.tables())
        if (!tableReads(db, table)) return readFailed(db, faults);
    db::Query mark =
        db.query(QStringLiteral("SELECT \"Version\" FROM \"自社情報\" ORDER BY rowid LIMIT 1"));
    if (!mark.ok()) return readFailed(db, faults);
    DataFileVerdict verdict;
    // False means either no row or a failed read. The ok() test below separates them, so a read
    // error is not reported as NoSettings.
    const bool settingsRow = mark.next();
    if (settingsRow) verdict.version = mark.value(0).toString();
    if (!mark.ok()) return readFailed(db, faults);
    // Runs last because it goes through the whole file. It still precedes the judging of the mark,
    // so a file that fails it is not reported as merely newer.
    if (full && !passesQuickCheck(db)) return readFailed(db, faults);
    verdict.state = settingsRow ? stateOfMark(verdict.version) : DataFileState::NoSettings;
    return verdict;
}

// Meant for a refused verdict only: Usable has no case of its own and would get the text for an
// unreadable file.
QString DataFileRefusal(const DataFileVerdict& verdict, const QString& path) {
    const QString file = QDir::toNativeSeparators(path);
    const QString program = QString::fromUtf16(kSchemaVersion);
    switch (verdict.state) {
        case DataFileState::Newer:
            // One arg() call with all the values fills the places in a single pass, so a "%2"
            // inside the path is not replaced in turn.
            return QStringLiteral(
                       "データファイル %1 は、このプログラム（Ver %2）より新しいバージョン（%3）で"
                       "使われたファイルです。このプログラムでは開けません。新しいバージョンの"
                       "プログラムで開いてください。")
                .arg(file, program, verdict.version);
        case DataFileState::UnknownMark:
            return QStringLiteral(
                       "データファイル %1 のバージョン表示（%3）は、このプログラム（Ver %2）の"
                       "知らないものです。このプログラムでは開けません。データファイルは変更"
                       "されていません。")
                .arg(file, program, verdict.version);
        case DataFileState::NotWritable:
            return QStringLiteral(
                       "データファイル %1 に書き込めません。データフォルダとデータファイルが"
                       "書き込める状態か確認してから、もう一度起動してください。")
                .arg(file);
        // A verdict from readFailed sets the folder but not the needed size, which then keeps its
        // initial value.
        case DataFileState::NoRoom:
            return NoRoomMessage(verdict.folder, verdict.needed,
                                 QStringLiteral("データファイル %1 を開けません").arg(file),
                                 QStringLiteral("もう一度起動してください"));
        // The journal's path must be filled in by whoever sets this state, as the text names that
        // file twice.
        case DataFileState::ForeignJournal:
            return QStringLiteral(
                       "データファイル %1 の横にある %2 は、このデータファイルのものではないか、"
                       "壊れています。データファイルは変更されていません。%2 を別のフォルダへ"
                       "移してから、もう一度起動してください。")
                .arg(file, QDir::toNativeSeparators(verdict.journal));
        case DataFileState::NoSettings:
            return QStringLiteral(
                       "データファイル %1 には自社情報がありません。このプログラムでは開けません。"
                       "データファイルは変更されていません。このファイルを別のフォルダへ移して"
                       "からもう一度起動し、「保守」の読込でバックアップからデータを戻して"
                       "ください。")
                .arg(file);
        default:
            return QStringLiteral(
                       "データファイル %1 を読み込めません。ファイルが壊れている可能性があります。"
                       "このファイルを別のフォルダへ移してからもう一度起動し、「保守」の読込で"
                       "バックアップからデータを戻してください。")
                .arg(file);
    }
}

}  // namespace rivo::core
