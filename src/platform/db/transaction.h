#pragma once

#include <QString>

namespace rivo::db {

class Database;

// Scope guard of one multi-row step: commit() makes the step's rows durable together;
// leaving the scope without it rolls every row of the step back. Scopes nest.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool active() const { return m_active; }
    bool commit();
    void rollback();

private:
    Database& m_db;
    QString m_name;
    bool m_active = false;
};

}  // namespace rivo::db
