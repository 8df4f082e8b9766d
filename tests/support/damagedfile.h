#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "platform/db/database.h"

namespace rivo::test {

// Fills `path`, a closed database file of many pages, with a ledger spread over them.
inline void fillLedgerPages(db::Database& db, int rows = 3000) {
    ASSERT_TRUE(
        db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < ?) INSERT INTO \"顧客元帳\" (\"請求先名\", \"商品名\", "
                               "\"金額\") SELECT '山田', hex(randomblob(40)), i FROM n"),
                {rows}));
}

// Overwrites two pages in the middle of a closed database file: it still opens and its
// first and last rows read, but SQLite's quick check finds the damage.
inline void damageMiddlePages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return;
    const qint64 page = 4096;
    const qint64 middle = f.size() / page / 2;
    f.seek(middle * page);
    f.write(QByteArray(2 * page, 'z'));
}

}  // namespace rivo::test
