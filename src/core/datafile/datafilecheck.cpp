#include "core/datafile/datafilecheck.h"

#include <QDir>
#include <QFileInfo>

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
    const QString name = db::quoteIdent(table);
    db::Query first = db.query(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(name));
    if (!first.ok()) return false;
    first.next();
    return first.ok() &&
           db.scalar(QStringLiteral("SELECT max(rowid) FROM %1").arg(name)).has_value();
}

bool passesQuickCheck(db::Database& db) {
    const auto verdict = db.scalar(QStringLiteral("PRAGMA quick_check"));
    return verdict && verdict->toString() == QStringLiteral("ok");
}

}  // namespace

DataFileVerdict CheckDataFile(db::Database& db, bool full) {
    DataFileVerdict verdict;
    if (!db.isOpen()) return verdict;
    if (!db.hasTable(kSettingsTable) || !db.hasTable(kLedgerTable)) return verdict;
    for (const QString& table : db.tables())
        if (!tableReads(db, table)) return verdict;
    db::Query mark =
        db.query(QStringLiteral("SELECT \"Version\" FROM \"自社情報\" ORDER BY rowid LIMIT 1"));
    if (!mark.ok()) return verdict;
    if (mark.next()) verdict.version = mark.value(0).toString();
    if (full && !passesQuickCheck(db)) return verdict;
    verdict.state = IsNewerVersion(verdict.version) ? DataFileState::Newer : DataFileState::Usable;
    return verdict;
}

DataFileVerdict CheckDataFileAt(const QString& path, bool full) {
    if (!QFileInfo(path).isFile()) return {};
    db::Database db;
    if (!db.openExisting(path)) return {};
    return CheckDataFile(db, full);
}

bool IsNewerVersion(const QString& mark) {
    bool ok = false;
    const double stored = mark.trimmed().toDouble(&ok);
    if (!ok) return false;
    // Marks are written with two decimals ("2.28"), so a hundredth tells them apart.
    return stored > QString::fromUtf16(kSchemaVersion).toDouble() + 0.001;
}

QString DataFileRefusal(const DataFileVerdict& verdict, const QString& path) {
    const QString file = QDir::toNativeSeparators(path);
    switch (verdict.state) {
        case DataFileState::Newer:
            return QStringLiteral(
                       "データファイル %1 は、このプログラム（Ver %2）より新しいバージョン（%3）で"
                       "使われたファイルです。このプログラムでは開けません。新しいバージョンの"
                       "プログラムで開いてください。")
                .arg(file, QString::fromUtf16(kSchemaVersion), verdict.version);
        case DataFileState::NotWritable:
            return QStringLiteral(
                       "データファイル %1 に書き込めません。データフォルダとデータファイルが"
                       "書き込める状態か確認してから、もう一度起動してください。")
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
