#pragma once

#include <QString>

namespace rivo::core {

// The folders and files fixed at start-up. The program folder holds the program, its lookup
// libraries, the form pictures and the shipped templates, and is only read; the data folder
// is the shop's own and lives apart from it (see ChooseDataFolder).
struct AppPaths {
    QString ProgramFolder;   // without a trailing separator
    QString TemplateFolder;  // program folder + "/templates/": the shipped files, read-only
    QString DataFolder;      // the shop's folder, with a trailing separator
    QString DataDbPath;
    QString WorkDbPath;
    QString PostalFolder;
    QString PostalDbPath;
    QString PaperFolder;  // program folder + "/" (form catalogue pictures)

    static AppPaths forFolders(const QString& programFolder, const QString& dataFolder);
};

inline constexpr char16_t kDataDbName[] = u"RivoData2K.mdb";
inline constexpr char16_t kWorkDbName[] = u"RivoWork2K.mdb";
inline constexpr char16_t kPostalDbName[] = u"yubin2000.mdb";

}  // namespace rivo::core
