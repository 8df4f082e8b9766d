#pragma once

#include <QList>
#include <QWidget>

namespace rivo::widgets {
class BusyPanel;
class Frame3D;
class KeyPreview;
}  // namespace rivo::widgets

namespace rivo::core {

class AppShell;
class EntryWatch;
enum class StoredSlipsChange;

// The frame every entry and list screen is built on: one 3-D panel filling a fixed-size
// window, form-level key preview, the navigation buttons' conventions, the hint button and
// an activation hook. A screen lays its controls out on panel() and maps its keys.
class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    // `name` is the screen's name ("Uden"); the size is the panel's, in twips.
    ScreenWindow(AppShell& shell, const QString& name, const QString& caption, int widthTwips,
                 int heightTwips);

    AppShell& shell() const { return m_shell; }
    widgets::Frame3D* panel() const { return m_panel; }
    widgets::KeyPreview* keys() const { return m_keys; }
    // A busy panel centred on the screen, hidden until a step shows it.
    widgets::BusyPanel* addBusyPanel(const QString& text, int widthTwips, int heightTwips);

    // The conventions of the back, menu, close and hint buttons.
    void goBack();
    void goToMenu();
    void closeScreen();
    void showHint(const QString& buttonName = QStringLiteral("cmdHint"));

    // Entry screens: what the operator types or picks in `controls` (and below it) from now on
    // is an unregistered entry until entriesSettled(), and closing the screen, whichever way,
    // asks first while there is one. Screens that do not watch close at once. A screen with
    // parts registered apart (a list and a detail panel) watches each and settles it through
    // the watch returned.
    EntryWatch* watchEntries(QWidget* controls);
    // The entries were registered, read, cleared or deleted.
    void entriesSettled();
    [[nodiscard]] bool hasUnregisteredEntries() const;
    // True when the screen may close: it holds no unregistered entry, or the operator chose
    // to drop them (No is the default answer).
    [[nodiscard]] bool confirmClose();

protected:
    // Runs each time the screen becomes the active window (shown, brought forward or
    // clicked into); the load steps run once, in the constructor.
    virtual void activated() {}
    // Runs when the stored slips and number counters changed under the open screen (a
    // restore, a bulk deletion); see AppShell::storedSlipsChanged.
    virtual void storedSlipsChanged(StoredSlipsChange) {}
    friend class AppShell;
    [[nodiscard]] bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    AppShell& m_shell;
    widgets::Frame3D* m_panel;
    widgets::KeyPreview* m_keys;
    QList<EntryWatch*> m_entries;
};

}  // namespace rivo::core
