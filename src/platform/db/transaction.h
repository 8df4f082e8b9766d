#pragma once

#include <QString>

namespace rivo::db {

class Database;

// Scope guard of one multi-row step: commit() makes the step's rows durable together;
// leaving the scope without it rolls every row of the step back. Scopes nest.
//
// A step stops at its first failed statement. Where it passes over a refused row instead, it
// asks intact() before it runs anything else: after a full disk or an I/O error SQLite may have
// ended the transaction by itself, and the step must not go on outside it.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    [[nodiscard]] bool active() const { return m_active; }
    // True while the step may go on: its transaction is still open and no statement since it
    // began failed with anything but a refused row (Database::faultCount).
    [[nodiscard]] bool intact() const;
    // False, with everything rolled back, when the step is no longer intact or the commit fails.
    [[nodiscard]] bool commit();
    void rollback();

private:
    Database& m_db;
    QString m_name;
    quint64 m_faults = 0;
    bool m_active = false;
};

}  // namespace rivo::db
