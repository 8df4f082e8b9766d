#pragma once

#include <QString>
#include <memory>

#include "platform/legacy/legacyfile.h"

namespace rivo::legacy {

// A .mdb file read through libmdb, opened read-only: the older format's texts are taken as
// the Japanese code page, dates with four-digit years.
class MdbFile : public LegacyFile {
public:
    // Null when libmdb cannot open the file.
    static std::unique_ptr<MdbFile> open(const QString& path);
    ~MdbFile() override;
    MdbFile(const MdbFile&) = delete;
    MdbFile& operator=(const MdbFile&) = delete;

protected:
    TableRead readAll(const QString& table) override;

private:
    explicit MdbFile(void* mdb) : m_mdb(mdb) {}
    void* m_mdb;  // libmdb's handle, an unnamed struct that cannot be declared here
};

}  // namespace rivo::legacy
