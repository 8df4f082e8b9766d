// PrjRivo: the one place that builds the shared context and hands it on.
#include "core/context.h"
#include "core/companysettings.h"
#include "core/schemaupgrade.h"
#include "core/schemaversion.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    rivo::core::Context ctx(QCoreApplication::applicationDirPath());
    ctx.openDatabases();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("  メインメニュー"));
    auto* title = new QLabel(QStringLiteral("RIVO 販売Sellora Vanto Ver ") +
                             QString::fromUtf16(rivo::core::kSchemaVersion));
    title->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(title);
    window.resize(425, 353);
    window.show();

    rivo::core::CreateNewTable(ctx);
    rivo::core::LoadJisyaInfo(ctx);

    const int rc = app.exec();
    ctx.closeDatabases();
    return rc;
}
