#pragma once

#include <QString>
#include <memory>

#include "platform/db/database.h"
#include "platform/legacy/legacyfile.h"

namespace rivo::legacy {

// What a field of an SQLite file of the old tables holds, by its declared type.
FieldKind sqliteFieldKind(const QString& declared);
// A value of such a field as the .mdb reader gives it for the same kind of field.
QVariant sqliteOldValue(const QVariant& value, FieldKind kind);

// An SQLite file holding the old tables and fields under the same names, read as the .mdb
// files are: the stand-in that tests and the benchmark build, since nothing on Linux writes
// .mdb files.
class SqliteLegacyFile : public LegacyFile {
public:
    // Null when the file is missing or no database.
    static std::unique_ptr<SqliteLegacyFile> open(const QString& path);
    QStringList tableNames() override { return m_db.tables(); }
    QString sqlitePath() const override { return m_db.path(); }

protected:
    TableRead readBatches(const QString& table, int rows, const RowBatch& batch) override;

private:
    SqliteLegacyFile() = default;
    db::Database m_db;
};

}  // namespace rivo::legacy
