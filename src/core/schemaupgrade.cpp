#include "core/schemaupgrade.h"

#include "core/context.h"
#include "core/schemaversion.h"
#include "platform/db/query.h"
#include "platform/db/recordset.h"

namespace rivo::core {

namespace {

const QString kSettingsTable = QStringLiteral("自社情報");

bool isUpToDate(Context& ctx) {
    if (!ctx.DataDb.hasColumn(kSettingsTable, QStringLiteral("Version"))) return false;
    const auto v = ctx.DataDb.scalar(
        QStringLiteral("SELECT \"Version\" FROM \"自社情報\" ORDER BY rowid LIMIT 1"));
    return v && v->isValid() && v->toString() == QString::fromUtf16(kSchemaVersion);
}

void addMissingFields(Context& ctx) {
    db::Database& work = ctx.WorkDb;
    work.exec(QStringLiteral("DELETE FROM \"更新テーブル名\""));
    work.exec(QStringLiteral("INSERT INTO \"更新テーブル名\" (\"テーブル名\") "
                             "SELECT DISTINCT \"テーブル名\" FROM \"テーブル更新情報\""));
    QStringList tables;
    db::Query list = work.query(QStringLiteral("SELECT \"テーブル名\" FROM \"更新テーブル名\""));
    while (list.next()) tables << list.value(0).toString();

    for (const QString& table : tables) {
        if (!ctx.DataDb.hasTable(table)) continue;
        work.exec(QStringLiteral("UPDATE \"テーブル更新情報\" SET \"存在\" = 0"));
        for (const db::ColumnInfo& col : ctx.DataDb.columns(table)) {
            work.exec(QStringLiteral("UPDATE \"テーブル更新情報\" SET \"存在\" = 1 "
                                     "WHERE \"テーブル名\" = ? AND \"フィールド名\" = ? COLLATE NOCASE"),
                      {table, col.name});
        }
        db::Query missing = work.query(
            QStringLiteral("SELECT \"フィールド名\", \"型\", \"長さ\" FROM \"テーブル更新情報\" "
                           "WHERE \"テーブル名\" = ? AND \"存在\" = 0 ORDER BY rowid"),
            {table});
        // A field that cannot be added is passed over; the version is still written below.
        while (missing.next())
            ctx.DataDb.addField(table, missing.value(0).toString(), missing.value(1).toInt(),
                                missing.value(2).toInt());
    }
}

}  // namespace

void CreateNewTable(Context& ctx) {
    if (!isUpToDate(ctx)) addMissingFields(ctx);

    db::RecordSet rs = db::RecordSet::open(ctx.DataDb, kSettingsTable);
    if (!rs.ok()) return;
    if (rs.isEmpty()) {
        rs.addNew();
    } else {
        rs.moveFirst();
        rs.edit();
    }
    rs.setValue(QStringLiteral("Version"), QString::fromUtf16(kSchemaVersion));
    rs.update();
}

}  // namespace rivo::core
