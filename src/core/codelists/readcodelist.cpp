/*
 * Reads the filled names of one code kind in list order, and separately replaces a work table's
 * rows with a list of values.
 */
#include "core/codelists/readcodelist.h"

#include "platform/db/database.h"
#include "platform/db/fieldtype.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace rivo::core {

QStringList ReadCodeList(db::Database& dataDb, const QString& kind) {
    QStringList values;
    // Rows with equal codes fall back on rowid, which keeps their order stable.
    db::Query q = dataDb.query(QStringLiteral("SELECT \"sname\" FROM \"コードマスタ\" "
                                              "WHERE \"kcode\" = ? AND \"sname\" IS NOT NULL "
                                              "ORDER BY \"code\", rowid"),
                               {kind});
    while (q.next()) values << q.value(0).toString();
    return values;
}

bool FillCodeWorkTable(db::Database& workDb, const QString& table, const QStringList& values) {
    const QString quoted = db::quoteIdent(table);
    // The delete and the inserts form one step, committed only after the last insert. An empty
    // list still commits, leaving the table empty.
    db::Transaction step(workDb);
    if (!step.active() || !workDb.exec(QStringLiteral("DELETE FROM ") + quoted)) return false;
    const QString insert =
        QStringLiteral("INSERT INTO ") + quoted + QStringLiteral(" (\"sname\") VALUES (?)");
    for (const QString& value : values)
        if (!workDb.exec(insert, {value})) return false;
    return step.commit();
}

}  // namespace rivo::core
