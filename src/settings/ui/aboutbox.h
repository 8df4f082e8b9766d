#pragma once

#include <QLabel>
#include <QWidget>

namespace rivo::core {
class AppShell;
}

namespace rivo::widgets {
class Frame3D;
}

namespace rivo::settings {

// The about box: the program's version, the maker's panel with its notice, contacts and web
// banner, and the data folder in use. Reads and writes no data.
class AboutBox : public QWidget {
    Q_OBJECT
public:
    explicit AboutBox(core::AppShell& shell);

    // Fills the version and maker texts and shows the maker panel.
    void SetDinfo();

    // The texts as stored, lines ended by CR LF.
    static QString versionText();
    static QString makerText(const QString& webAddress);

    QLabel* versionLabel() const { return m_version; }
    QLabel* makerLabel() const { return m_maker; }
    QLabel* dataFolderLabel() const { return m_dataFolder; }
    QWidget* banner() const { return m_banner; }

private:
    core::AppShell& m_shell;
    widgets::Frame3D* m_makerPanel = nullptr;
    QLabel* m_banner = nullptr;
    QLabel* m_maker = nullptr;
    QLabel* m_dataFolder = nullptr;
    QLabel* m_version = nullptr;
};

}  // namespace rivo::settings
