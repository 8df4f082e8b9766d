#include "core/schemaupgrade.h"

#include "core/context.h"
#include "core/datafile/versionmark.h"
#include "core/formcatalogue.h"
#include "core/schemaversion.h"
#include "core/shippedfiles.h"
#include "core/shippedschema.h"
#include "platform/db/query.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"

namespace rivo::core {

namespace {

const QString kSettingsTable = QStringLiteral("自社情報");

// The catalogue's own scratch columns are rewritten at every start; one transaction keeps
// that to a single write of the work file. A step that fails is passed over, as the start goes
// on without a word; the scratch rows stop at the first failed write.
void addMissingFields(Context& ctx) {
    db::Database& work = ctx.WorkDb;
    db::Transaction scratch(work);
    if (!work.exec(QStringLiteral("DELETE FROM \"更新テーブル名\"")) ||
        !work.exec(QStringLiteral("INSERT INTO \"更新テーブル名\" (\"テーブル名\") "
                                  "SELECT DISTINCT \"テーブル名\" FROM \"テーブル更新情報\"")))
        return;
    QStringList tables;
    {
        db::Query list =
            work.query(QStringLiteral("SELECT \"テーブル名\" FROM \"更新テーブル名\""));
        while (list.next()) tables << list.value(0).toString();
    }

    for (const QString& table : tables) {
        if (!ctx.DataDb.hasTable(table)) continue;
        if (!work.exec(QStringLiteral("UPDATE \"テーブル更新情報\" SET \"存在\" = 0"))) return;
        for (const db::ColumnInfo& col : ctx.DataDb.columns(table)) {
            if (!work.exec(QStringLiteral("UPDATE \"テーブル更新情報\" SET \"存在\" = 1 "
                                          "WHERE \"テーブル名\" = ? AND \"フィールド名\" = ? "
                                          "COLLATE NOCASE"),
                           {table, col.name}))
                return;
        }
        db::Query missing = work.query(
            QStringLiteral("SELECT \"フィールド名\", \"型\", \"長さ\" FROM \"テーブル更新情報\" "
                           "WHERE \"テーブル名\" = ? AND \"存在\" = 0 ORDER BY rowid"),
            {table});
        // A field that cannot be added is passed over; the version is still written below.
        while (missing.next())
            (void)ctx.DataDb.addField(table, missing.value(0).toString(), missing.value(1).toInt(),
                                      missing.value(2).toInt());
    }
    // A refused commit leaves the scratch rows as they were; the start goes on.
    (void)scratch.commit();
}

// An older work file first: its catalogue may lack fields shipped since.
void upgradeWorkFile(Context& ctx) {
    ShippedSchema work(QStringLiteral("work"));
    work.addMissingTables(ctx.WorkDb);
    work.addMissingFields(ctx.WorkDb);
    work.addMissingIndexes(ctx.WorkDb);
    {
        // Help rows shipped since the file was laid out; rows it holds are left as they are.
        db::Transaction help(ctx.WorkDb);
        if (ctx.WorkDb.execScript(schemaText(QStringLiteral("formhelp")))) (void)help.commit();
    }
    {
        db::Transaction step(ctx.WorkDb);
        if (ShippedSchema(QStringLiteral("data")).completeCatalogue(ctx.WorkDb))
            (void)step.commit();
    }
    // The schema gains only tables and fields; the catalogue's rows are this build's. A refused
    // refresh keeps the rows the file holds.
    (void)RefreshFormCatalogue(ctx.WorkDb);
}

// The hint rows shipped with this build that a file lacks, by form and button; rows it holds,
// edited or not, are left as they are. The shipped rows are read into a temporary table of
// the same name, which unqualified names reach before the file's own.
void addMissingHints(db::Database& db, const QString& shipped) {
    db::Transaction step(db);
    const bool ok =
        db.exec(QStringLiteral("CREATE TEMP TABLE \"OrmHint\" AS SELECT \"FormName\", "
                               "\"CtlName\", \"FormTitle\", \"Contents\" FROM main.\"OrmHint\" "
                               "WHERE 0")) &&
        db.execScript(shipped) &&
        db.exec(QStringLiteral(
            "INSERT INTO main.\"OrmHint\" (\"FormName\", \"CtlName\", \"FormTitle\", "
            "\"Contents\") SELECT s.\"FormName\", s.\"CtlName\", s.\"FormTitle\", "
            "s.\"Contents\" FROM temp.\"OrmHint\" s WHERE NOT EXISTS (SELECT 1 FROM "
            "main.\"OrmHint\" m WHERE m.\"FormName\" = s.\"FormName\" AND m.\"CtlName\" = "
            "s.\"CtlName\")"));
    // The temporary table goes with the connection if it cannot be dropped now.
    (void)db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.\"OrmHint\""));
    if (ok) (void)step.commit();
}

}  // namespace

void CreateNewTable(Context& ctx) {
    upgradeWorkFile(ctx);
    // A file that says it is up to date may still lack what a later build added under the
    // same version, so the data file is compared at every start.
    ShippedSchema data(QStringLiteral("data"));
    data.addMissingTables(ctx.DataDb);
    addMissingFields(ctx);
    data.addMissingIndexes(ctx.DataDb);
    const QString hints = schemaText(QStringLiteral("hints"));
    addMissingHints(ctx.DataDb, hints);
    addMissingHints(ctx.WorkDb, hints);

    db::RecordSet rs = db::RecordSet::open(ctx.DataDb, kSettingsTable);
    if (!rs.ok()) return;
    if (rs.isEmpty()) {
        rs.addNew();
    } else {
        rs.moveFirst();
        // Only a mark of this version or an earlier one is replaced: the start refuses a file
        // with any other, and nothing lowers it.
        if (JudgeVersionMark(rs.value(QStringLiteral("Version")).toString()) !=
            VersionMark::Accepted)
            return;
        rs.edit();
    }
    rs.setValue(QStringLiteral("Version"), QString::fromUtf16(kSchemaVersion));
    // Unwritten, the version is tried again at the next start.
    (void)rs.update();
}

}  // namespace rivo::core
