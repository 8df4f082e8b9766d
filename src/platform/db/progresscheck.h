#pragma once

#include <functional>

namespace rivo::db {

class Database;

// While it lives, `check` runs every few thousand steps of whatever statement the connection
// carries out, so that a step of many rows done by a few long statements can keep the program's
// windows alive and be stopped part-way: a `check` that returns false interrupts the statement,
// which fails as a fault (the step's Transaction is no longer intact and rolls back). One at a
// time per connection; `check` must not use the connection itself.
class ProgressCheck {
public:
    ProgressCheck(Database& db, std::function<bool()> check);
    ~ProgressCheck();
    ProgressCheck(const ProgressCheck&) = delete;
    ProgressCheck& operator=(const ProgressCheck&) = delete;

private:
    static int called(void* self);

    Database& m_db;
    std::function<bool()> m_check;
};

}  // namespace rivo::db
