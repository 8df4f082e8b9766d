#include "core/schemaupgrade.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QtEndian>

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

// Every catalogue field that a table of the data file lacks is added, in catalogue order. The
// catalogue is read once and compared with each table's fields in memory. A field that cannot
// be added is passed over, as the start goes on without a word; the version is still written.
void addMissingFields(Context& ctx) {
    struct Field {
        QString name;
        int type = 0;
        int length = 0;
    };
    QStringList tables;
    QHash<QString, QList<Field>> catalogue;
    {
        db::Query rows = ctx.WorkDb.query(
            QStringLiteral("SELECT \"テーブル名\", \"フィールド名\", \"型\", \"長さ\" FROM "
                           "\"テーブル更新情報\" ORDER BY rowid"));
        while (rows.next()) {
            const QString table = rows.value(0).toString();
            if (!catalogue.contains(table)) tables << table;
            catalogue[table].append(
                {rows.value(1).toString(), rows.value(2).toInt(), rows.value(3).toInt()});
        }
        if (!rows.ok()) return;
    }
    for (const QString& table : std::as_const(tables)) {
        if (!ctx.DataDb.hasTable(table)) continue;
        QSet<QString> present;
        for (const db::ColumnInfo& col : ctx.DataDb.columns(table)) present << col.name.toLower();
        for (const Field& field : std::as_const(catalogue[table]))
            if (!present.contains(field.name.toLower()))
                (void)ctx.DataDb.addField(table, field.name, field.type, field.length);
    }
}

// What this build ships into the work file, as one number: a work file marked with it holds
// all of it already.
int shippedWorkStamp() {
    static const int stamp = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(QString::fromUtf16(kSchemaVersion).toUtf8());
        for (const char* name : {"work", "data", "formhelp", "catalogue", "hints"})
            hash.addData(schemaText(QString::fromLatin1(name)).toUtf8());
        const QByteArray digest = hash.result();
        // A positive 31-bit number, never 0 (the mark of a file never upgraded).
        return int(qFromBigEndian<quint32>(digest.constData()) & 0x7fffffff) | 1;
    }();
    return stamp;
}

bool workFileStamped(Context& ctx) {
    const auto mark = ctx.WorkDb.scalar(QStringLiteral("PRAGMA user_version"));
    return mark && mark->toInt() == shippedWorkStamp();
}

// The data file's schema and this build's stamp as one digest; empty when it does not read.
QString dataSchemaDigest(db::Database& data) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(shippedWorkStamp()));
    db::Query q = data.query(
        QStringLiteral("SELECT type, name, tbl_name, sql FROM main.sqlite_master ORDER BY rowid"));
    while (q.next())
        for (int i = 0; i < 4; ++i) hash.addData(q.value(i).toString().toUtf8().append('\x1f'));
    return q.ok() ? QString::fromLatin1(hash.result().toHex()) : QString();
}

const QString kComparedTable = QStringLiteral("wデータ照合");

bool dataSchemaCompared(Context& ctx, const QString& digest) {
    const auto compared = ctx.WorkDb.scalar(
        QStringLiteral("SELECT \"digest\" FROM \"%1\" ORDER BY rowid LIMIT 1").arg(kComparedTable));
    return !digest.isEmpty() && compared && compared->toString() == digest;
}

void noteDataSchemaCompared(Context& ctx, const QString& digest) {
    db::Transaction step(ctx.WorkDb);
    if (!digest.isEmpty() &&
        ctx.WorkDb.exec(QStringLiteral("DELETE FROM \"%1\"").arg(kComparedTable)) &&
        ctx.WorkDb.exec(
            QStringLiteral("INSERT INTO \"%1\" (\"digest\") VALUES (?)").arg(kComparedTable),
            {digest}))
        (void)step.commit();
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
    // The work file is brought up to this build once; its mark spares the starts after.
    const bool workCurrent = workFileStamped(ctx);
    if (!workCurrent) upgradeWorkFile(ctx);
    // A file that says it is up to date may still lack what a later build added under the
    // same version, so the data file is compared at every start: in full, unless its schema is
    // the very one this build's last full comparison left complete.
    if (const QString digest = dataSchemaDigest(ctx.DataDb); !dataSchemaCompared(ctx, digest)) {
        const quint64 faults = ctx.DataDb.faultCount();
        ShippedSchema data(QStringLiteral("data"));
        data.addMissingTables(ctx.DataDb);
        addMissingFields(ctx);
        data.addMissingIndexes(ctx.DataDb);
        // A table, field or index that could not be added is tried again at the next start.
        if (ctx.DataDb.faultCount() == faults)
            noteDataSchemaCompared(ctx, dataSchemaDigest(ctx.DataDb));
    }
    const QString hints = schemaText(QStringLiteral("hints"));
    addMissingHints(ctx.DataDb, hints);
    if (!workCurrent) {
        addMissingHints(ctx.WorkDb, hints);
        // Unmarked, the work file is compared again at the next start.
        (void)ctx.WorkDb.exec(QStringLiteral("PRAGMA user_version = %1").arg(shippedWorkStamp()));
    }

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
