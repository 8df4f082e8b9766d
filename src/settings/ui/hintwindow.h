#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace rivo::core {
class AppShell;
}
namespace rivo::widgets {
class PictureButton;
}

namespace rivo::settings {

// The hint and memo window: shows the text stored for the screen and button that opened
// it and lets the operator edit, store, empty and delete it. It takes that context when it
// loads and keeps it while it stays open.
class HintWindow : public QWidget {
    Q_OBJECT
public:
    explicit HintWindow(core::AppShell& shell);

    void ReadHint();
    // Both report whether the database took the change.
    [[nodiscard]] bool EntryHint();
    [[nodiscard]] bool Deleteヒント();

    // The buttons' clicks.
    void store();
    void remove();
    void clearText();
    void toggleEdit();

    QPlainTextEdit* contents() const { return m_contents; }
    widgets::PictureButton* editButton() const { return m_edit; }
    QLabel* formNameLabel() const { return m_formName; }
    QLabel* ctlNameLabel() const { return m_ctlName; }
    QLabel* formTitleLabel() const { return m_formTitle; }

private:
    widgets::PictureButton* addButton(QWidget* box, const QString& name, const QString& caption,
                                      int index, int icon);

    core::AppShell& m_shell;
    widgets::PictureButton* m_edit = nullptr;
    QLabel* m_formTitle = nullptr;
    QLabel* m_formName = nullptr;
    QLabel* m_ctlName = nullptr;
    QPlainTextEdit* m_contents = nullptr;
};

}  // namespace rivo::settings
