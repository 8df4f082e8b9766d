#pragma once

#include <QFile>
#include <QTemporaryDir>

#include "core/datafolder.h"

namespace rivo::test {

// Keeps a test program, and any program it starts, away from the user's own data: the
// per-user data folder (~/.local/share) becomes a temporary one for the run, and a data
// folder named in the developer's environment is forgotten.
class PrivateDataHome {
public:
    PrivateDataHome() {
        qunsetenv(core::kDataFolderVariable);
        if (m_dir.isValid()) qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path()));
    }

private:
    QTemporaryDir m_dir;
};

}  // namespace rivo::test
