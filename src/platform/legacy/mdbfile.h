#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/legacy/legacyfile.h"

namespace rivo::legacy {

// A .mdb file read through libmdb, opened read-only: the older format's texts are taken as
// the Japanese code page, dates with four-digit years. libmdb only ever runs in a child
// process under ReadLimits() (see RunInChild): the file's table list is read when it is
// opened, and each table read opens the file again in a child of its own, which sends the
// rows back a batch at a time as it reads them. A read that passes the limits or fails in the
// child is Unreadable.
class MdbFile : public LegacyFile {
public:
    // Null when libmdb cannot open the file within the limits.
    static std::unique_ptr<MdbFile> open(const QString& path);
    QStringList tableNames() override { return m_tables; }

protected:
    TableRead readBatches(const QString& table, int rows, const RowBatch& batch) override;

private:
    MdbFile(QString path, QStringList tables)
        : m_path(std::move(path)), m_tables(std::move(tables)) {}
    QString m_path;
    QStringList m_tables;
};

}  // namespace rivo::legacy
