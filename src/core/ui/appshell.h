#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/navigation/formstack.h"
#include "core/navigation/hintcontext.h"
#include "platform/widgets/windowregistry.h"

class QWidget;

namespace rivo::widgets {
class InputMethod;
}
namespace rivo::report {
class PrintTarget;
}
namespace rivo::layouts {
struct PrintContext;
}

namespace rivo::core {

class Context;
class AppShell;

// Why the stored slips changed under the open screens.
enum class StoredSlipsChange {
    Restored,       // the data file was replaced by a backup or a copy
    DeletedInBulk,  // the slips were deleted in bulk and the number counter started again
};

using ScreenFactory = std::function<QWidget*(AppShell&)>;

// What the program's screens share beyond the data context: the loaded windows, the
// navigation stack, the hint context, the input-method switch and the screens the program
// can open. Built once in main(); tests build their own.
class AppShell {
public:
    AppShell(Context& ctx, widgets::InputMethod& ime);
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;

    // Makes a screen openable by its name ("Uden", "Hint" …).
    void addScreen(const QString& name, ScreenFactory load);
    [[nodiscard]] bool hasScreen(const QString& name) const { return m_factories.contains(name); }
    QStringList screenNames() const { return m_factories.keys(); }
    // Loads the screen the first time, brings it forward afterwards; nullptr for a screen
    // the program does not have.
    QWidget* showScreen(const QString& name, bool normal = true);
    // Brings the main menu forward.
    void showMainMenu();
    // Tells every loaded screen that the stored slips and the number counters changed under
    // it (the data file was restored, or the slips were deleted in bulk): a number it proposed
    // or a slip it read back may now stand for another slip.
    void storedSlipsChanged(StoredSlipsChange why);

    Context& ctx;
    widgets::InputMethod& ime;
    widgets::WindowRegistry windows;
    FormStack formStack;
    HintContext hint;
    // Where the screens' prints go and the print context their drivers fill; set by main()
    // (tests set a recording target). Not owned; a screen prints nothing while they are unset.
    report::PrintTarget* printTarget = nullptr;
    layouts::PrintContext* printContext = nullptr;

private:
    QHash<QString, ScreenFactory> m_factories;
};

inline constexpr char16_t kMainMenuName[] = u"MainMenu";
inline constexpr char16_t kHintName[] = u"Hint";
inline constexpr char16_t kAboutName[] = u"FrmInfo";

}  // namespace rivo::core
