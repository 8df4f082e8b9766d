// Registers (or with -u unregisters) the classes of a library in a class registry file by
// calling the library's own entry point, as an installer does.
#include <QCoreApplication>
#include <QLibrary>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool unregister = !args.isEmpty() && args.first() == QLatin1String("-u");
    if (unregister) args.removeFirst();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: rivo_regsvr [-u] <library> <registry file>\n";
        return 2;
    }
    QLibrary library(args[0]);
    using EntryPoint = int (*)(const char*);
    auto entry = reinterpret_cast<EntryPoint>(
        library.resolve(unregister ? "DllUnregisterServer" : "DllRegisterServer"));
    if (!entry) {
        QTextStream(stderr) << library.errorString() << "\n";
        return 1;
    }
    return entry(args[1].toUtf8().constData()) == 0 ? 0 : 1;
}
