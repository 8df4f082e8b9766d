#include "platform/db/scratchwrites.h"

#include "platform/db/database.h"

namespace rivo::db {

ScratchWrites::ScratchWrites(Database& db) : m_db(db) {
    // SQLite refuses to change the sync inside a transaction.
    if (m_db.isOpen() && !m_db.inTransaction())
        m_lowered = m_db.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
}

ScratchWrites::~ScratchWrites() {
    if (m_lowered) m_db.exec(QStringLiteral("PRAGMA synchronous=FULL"));
}

}  // namespace rivo::db
