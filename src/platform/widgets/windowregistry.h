#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

class QWidget;

namespace rivo::widgets {

// The program's loaded windows, one per screen name, in load order. Showing a screen loads
// it the first time and only brings it forward afterwards; closing a window unloads it.
// A window loaded here opens whole on the screen that holds the first window added (the main
// menu): where it was when last closed, else where it placed itself, else centred.
class WindowRegistry : public QObject {
    Q_OBJECT
public:
    explicit WindowRegistry(QObject* parent = nullptr) : QObject(parent) {}

    // Takes a window that was made elsewhere (the main menu) into the list.
    void add(const QString& name, QWidget* window);
    // Loads the window with `load` unless one of that name is loaded, then shows it and
    // brings it forward; `normal` first restores it from minimised or maximised.
    QWidget* show(const QString& name, const std::function<QWidget*()>& load, bool normal = true);
    // Brings a loaded window forward; false when none of that name is loaded.
    bool raise(const QString& name, bool normal = true);

    QWidget* find(const QString& name) const;
    [[nodiscard]] bool isLoaded(const QString& name) const { return find(name) != nullptr; }
    // Every loaded window, shown or hidden.
    int loadedCount() const;
    QStringList loadedNames() const;
    // Closes every loaded window but `keep`, the most recently loaded first.
    void closeAllExcept(const QWidget* keep);

Q_SIGNALS:
    // A loaded window became the active one (shown, brought forward or clicked into).
    void activated(const QString& name, QWidget* window);

protected:
    [[nodiscard]] bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QString name;
        QPointer<QWidget> window;
    };
    void prune();
    void place(const QString& name, QWidget* window) const;
    static void bringForward(QWidget* window, bool normal);

    QList<Entry> m_entries;
    // Windows between their close and the hide that follows an accepted close; a close
    // may close others before its own hide arrives.
    QSet<QObject*> m_closing;
    // Where each screen's frame stood when it was last closed.
    QHash<QString, QPoint> m_lastPlaces;
};

// Places a window in the middle of the screen, or of its owner when one is given.
void centerWindow(QWidget* window, const QWidget* owner = nullptr);

}  // namespace rivo::widgets
