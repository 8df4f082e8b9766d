/*
 * Wraps a step in a uniquely named savepoint, so scopes can nest, and rolls it back unless
 * commit() finds no fault counted since it began.
 */
#include "platform/db/transaction.h"

#include <atomic>

#include "platform/db/database.h"

namespace rivo::db {

namespace {
std::atomic<int> g_savepointSerial{0};
}

Transaction::Transaction(Database& db)
    : m_db(db), m_name(QStringLiteral("step%1").arg(++g_savepointSerial)) {
    m_active = m_db.beginSavepoint(m_name);
    m_faults = m_db.faultCount();
}

Transaction::~Transaction() { rollback(); }

bool Transaction::intact() const {
    return m_active && m_db.faultCount() == m_faults && m_db.inTransaction();
}

bool Transaction::commit() {
    if (!intact()) {
        rollback();
        return false;
    }
    // Cleared first so the destructor leaves a committed step alone; rollback() would now do
    // nothing, hence the direct call below.
    m_active = false;
    if (m_db.releaseSavepoint(m_name)) return true;
    m_db.rollbackSavepoint(m_name);
    return false;
}

void Transaction::rollback() {
    if (!m_active) return;
    m_active = false;
    m_db.rollbackSavepoint(m_name);
}

}  // namespace rivo::db
