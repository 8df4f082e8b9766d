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
// child is Unreadable. What libmdb prints goes to the setup's log, emptied at the opening.
class MdbFile : public LegacyFile {
public:
    // Null when libmdb cannot open the file within the limits, or the setup's watch stopped it.
    static std::unique_ptr<MdbFile> open(const QString& path, const ReadSetup& setup = {});
    QStringList tableNames() override { return m_tables; }

protected:
    TableRead readBatches(const QString& table, int rows, const RowBatch& batch) override;

private:
    MdbFile(QString path, QStringList tables, QString logPath)
        : m_path(std::move(path)), m_tables(std::move(tables)), m_logPath(std::move(logPath)) {}
    QString m_path;
    QStringList m_tables;
    QString m_logPath;
};

}  // namespace rivo::legacy
