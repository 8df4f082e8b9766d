/*
 * Checks how the data folder is chosen and which paths follow from it. The first test feeds
 * argument lists and an environment value to ChooseDataFolder, where the option beats the
 * environment and the environment beats the user's own data folder. The second gives AppPaths two
 * folders and reads back the paths it builds. The environment is shared by the whole process, so
 * each case sets it through an EnvFolder that lives for one loop pass.
 */
#include "core/datafolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "core/apppaths.h"

using rivo::core::ChooseDataFolder;

namespace {

// Sets the environment's data folder for one case and puts it back after.
struct EnvFolder {
    explicit EnvFolder(const QByteArray& value) {
        // A null QByteArray means the variable is absent, which is how a case asks for no
        // environment value.
        if (value.isNull())
            qunsetenv(rivo::core::kDataFolderVariable);
        else
            qputenv(rivo::core::kDataFolderVariable, value);
    }
    ~EnvFolder() { qunsetenv(rivo::core::kDataFolderVariable); }
};

}  // namespace

TEST(DataFolder, the_option_then_the_environment_then_the_users_data_folder) {
    const QString program = QStringLiteral("PrjRivo");
    const QString home = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The test program's own home is private to the run (tests/support/privatedatahome.h).
    ASSERT_TRUE(home.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    // Besides the order of precedence, the rows pin the spelling: "/mnt/b/" comes back as
    // "/mnt/b", and a relative folder is made absolute against the current directory. An option
    // with nothing after it counts as not given, so the environment's folder is used.
    const struct {
        const char* what;
        QStringList arguments;
        QByteArray environment;
        QString folder;
    } cases[] = {
        {"nothing named", {program}, QByteArray(), home},
        {"the environment", {program}, "/srv/店", QStringLiteral("/srv/店")},
        {"the option",
         {program, QStringLiteral("--data-folder"), QStringLiteral("/mnt/二")},
         "/srv/店",
         QStringLiteral("/mnt/二")},
        {"the option with =",
         {program, QStringLiteral("--data-folder=/mnt/b/")},
         QByteArray(),
         QStringLiteral("/mnt/b")},
        {"the last option",
         {program, QStringLiteral("--data-folder=/a"), QStringLiteral("--data-folder"),
          QStringLiteral("/b")},
         QByteArray(),
         QStringLiteral("/b")},
        {"an option without its folder",
         {program, QStringLiteral("--data-folder")},
         "/srv/店",
         QStringLiteral("/srv/店")},
        {"a relative folder",
         {program, QStringLiteral("--data-folder=店/データ")},
         QByteArray(),
         QDir::current().absoluteFilePath(QStringLiteral("店/データ"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnvFolder env(c.environment);
        EXPECT_EQ(ChooseDataFolder(c.arguments), c.folder);
    }
}

TEST(DataFolder, the_data_files_lie_in_the_data_folder_and_the_templates_beside_the_program) {
    const auto p = rivo::core::AppPaths::forFolders(QStringLiteral("/opt/販売 Rivo/"),
                                                    QStringLiteral("/home/店/.local/share/Rivo"));
    // Trailing slashes differ by field: ProgramFolder loses the one passed in, while
    // TemplateFolder and PaperFolder end in one.
    EXPECT_EQ(p.ProgramFolder, QStringLiteral("/opt/販売 Rivo"));
    EXPECT_EQ(p.TemplateFolder, QStringLiteral("/opt/販売 Rivo/templates/"));
    EXPECT_EQ(p.PaperFolder, QStringLiteral("/opt/販売 Rivo/"));
    EXPECT_EQ(p.DataDbPath, QStringLiteral("/home/店/.local/share/Rivo/RivoData2K.mdb"));
    EXPECT_EQ(p.WorkDbPath, QStringLiteral("/home/店/.local/share/Rivo/RivoWork2K.mdb"));
    EXPECT_EQ(p.PostalDbPath, QStringLiteral("/home/店/.local/share/Rivo/yubin2000.mdb"));
    EXPECT_EQ(p.PostalFolder, p.DataFolder);
}
