#pragma once

#include <QString>

namespace rivo::core {

// The folders and files fixed at start-up, all relative to the program folder; there is no
// setting for them.
struct AppPaths {
    QString ProgramFolder;  // without a trailing separator
    QString DataFolder;     // program folder + "/data/"
    QString DataDbPath;
    QString WorkDbPath;
    QString PostalFolder;
    QString PostalDbPath;
    QString PaperFolder;  // program folder + "/" (form catalogue pictures)

    static AppPaths forProgramFolder(const QString& programFolder);
};

inline constexpr char16_t kDataDbName[] = u"RivoData2K.mdb";
inline constexpr char16_t kWorkDbName[] = u"RivoWork2K.mdb";
inline constexpr char16_t kPostalDbName[] = u"yubin2000.mdb";

}  // namespace rivo::core
