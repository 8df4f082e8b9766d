#include "platform/report/datacontrol.h"

#include <QFileInfo>

#include "platform/db/database.h"
#include "platform/db/query.h"

namespace rivo::report {

bool DataControl::open() {
    m_rows.clear();
    m_position = 0;
    if (!isBound()) return true;
    // Opening would create a missing file; a wrong path reads no rows instead.
    if (!QFileInfo::exists(databasePath)) return false;
    db::Database database;
    if (!database.open(databasePath)) return false;
    const QString source = recordSource.trimmed();
    const bool isSelect = source.startsWith(QStringLiteral("select"), Qt::CaseInsensitive);
    QString table = source;
    table.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    db::Query q = database.query(
        isSelect ? source : QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
    if (!q.ok()) return false;
    const QStringList fields = q.fieldNames();
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < fields.size(); ++i) row.insert(fields[i], q.value(i));
        m_rows.append(row);
    }
    // A read that ended in an error holds only the rows before it.
    if (!q.ok()) {
        m_rows.clear();
        return false;
    }
    return true;
}

}  // namespace rivo::report
