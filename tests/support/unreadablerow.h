#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/db/database.h"

namespace rivo::test {

// Makes the row `rowid` of `table` unreadable, as an I/O error of its file would: the table
// becomes a view over its own rows whose every field raises an error (an integer overflow) on
// that row, so a read in rowid order gets the rows before it and then fails.
inline void makeRowUnreadable(db::Database& db, const QString& table, qint64 rowid) {
    const QString rows = table + QStringLiteral("_rows");
    QStringList fields{QStringLiteral("rowid AS rowid")};
    for (const db::ColumnInfo& c : db.columns(table))
        fields << QStringLiteral(
                      "CASE WHEN rowid = %1 THEN abs(-9223372036854775808) ELSE "
                      "\"%2\" END AS \"%2\"")
                      .arg(rowid)
                      .arg(c.name);
    ASSERT_GT(fields.size(), 1) << table.toStdString();
    ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\"").arg(table, rows)));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE VIEW \"%1\" AS SELECT %2 FROM \"%3\"")
                            .arg(table, fields.join(QStringLiteral(", ")), rows)));
}

}  // namespace rivo::test
