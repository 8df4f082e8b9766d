#include "platform/db/scratchwrites.h"

#include "platform/db/database.h"

namespace rivo::db {

ScratchWrites::ScratchWrites(Database& db) : m_db(db) {
    // SQLite refuses to change the sync inside a transaction. A scope inside another finds
    // the sync already lowered and leaves it to the outer one to put back.
    if (!m_db.isOpen() || m_db.inTransaction()) return;
    const auto sync = m_db.scalar(QStringLiteral("PRAGMA synchronous"));
    if (sync && sync->toInt() == 2)  // FULL
        m_lowered = m_db.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
}

ScratchWrites::~ScratchWrites() {
    // Outside a transaction this is refused only by a connection that has already failed the
    // step's own statements, which report it.
    if (m_lowered) (void)m_db.exec(QStringLiteral("PRAGMA synchronous=FULL"));
}

}  // namespace rivo::db
