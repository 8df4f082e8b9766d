#include "platform/db/progresscheck.h"

#include <sqlite3.h>

#include "platform/db/database.h"

namespace rivo::db {

namespace {

// Virtual-machine steps between two checks: a few microseconds of work, so a check that only
// looks at the clock costs nothing to speak of.
constexpr int kSteps = 4096;

}  // namespace

ProgressCheck::ProgressCheck(Database& db, std::function<bool()> check)
    : m_db(db), m_check(std::move(check)) {
    if (m_db.nativeHandle()) sqlite3_progress_handler(m_db.nativeHandle(), kSteps, &called, this);
}

ProgressCheck::~ProgressCheck() {
    if (m_db.nativeHandle()) sqlite3_progress_handler(m_db.nativeHandle(), 0, nullptr, nullptr);
}

int ProgressCheck::called(void* self) {
    return static_cast<ProgressCheck*>(self)->m_check() ? 0 : 1;
}

}  // namespace rivo::db
