#pragma once

namespace rivo::db {

class Database;

// Scope of a step that only refills tables the program rebuilds at will (lists, totals): its
// commits skip the disk flush (synchronous NORMAL). The WAL journal still keeps the file whole
// after a power cut; at worst the last refills are gone and are read again. Tables holding what
// the operator typed are written outside such a scope, with the full sync, whose flush also
// makes every earlier commit durable. Takes effect only when opened outside a transaction (the
// outermost step decides how its commit syncs) and outside another such scope; the full sync
// is back when the scope that lowered it ends.
class ScratchWrites {
public:
    explicit ScratchWrites(Database& db);
    ~ScratchWrites();
    ScratchWrites(const ScratchWrites&) = delete;
    ScratchWrites& operator=(const ScratchWrites&) = delete;

private:
    Database& m_db;
    bool m_lowered = false;
};

}  // namespace rivo::db
