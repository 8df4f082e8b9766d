#pragma once

#include <QHash>
#include <QWidget>

class QLabel;

namespace rivo::widgets {
class PictureButton;
}

namespace rivo::core {

class AppShell;

// The main menu: the first window and the last to close. Loading it runs the start-up
// steps; its buttons open every screen; closing it closes the databases, then every other
// window, most recently loaded first.
class MainMenu : public QWidget {
    Q_OBJECT
public:
    explicit MainMenu(AppShell& shell);

    // Opens the databases, shows the window, brings the data file's schema up to date,
    // loads the settings and sets the title. False, with nothing shown but the message that
    // says why, when the data file cannot be trusted (see OpenDataFilesAtStart): the run
    // ends there.
    [[nodiscard]] bool load();
    // Compacts both databases on the operator's request.
    void Exec最適化();

    widgets::PictureButton* button(const QString& name) const { return m_buttons.value(name); }
    QLabel* title() const { return m_title; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void openTarget(const QString& target, bool push);
    void openHint(const QString& formName, const QString& buttonName);
    widgets::PictureButton* addButton(QWidget* box, const QString& name, const QString& caption,
                                      QRect place, int icon);

    AppShell& m_shell;
    QLabel* m_title = nullptr;
    QHash<QString, widgets::PictureButton*> m_buttons;
};

}  // namespace rivo::core
