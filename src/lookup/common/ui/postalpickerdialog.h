#pragma once

#include <QDialog>

#include "lookup/common/postalsearch.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace rivo::lookup {

// Our small postal-address picker: the operator types the start of a postal code or part
// of an address, lists the dictionary's entries with Enter, picks one (click, or the arrow
// keys in the list) and takes it with OK, Enter or a double click. Nothing is taken that the
// operator has not picked; Esc or キャンセル chooses nothing.
class PostalPickerDialog : public QDialog {
    Q_OBJECT
public:
    PostalPickerDialog(const QString& postalDbPath, QWidget* parent = nullptr);

    // The entry taken; an empty code when nothing was chosen.
    PostalEntry chosen() const { return m_chosen; }

    QLineEdit* searchBox() const { return m_search; }
    QListWidget* list() const { return m_list; }
    // Lists the entries of the typed text, none of them picked, and moves into the list.
    void search();
    void take();

protected:
    [[nodiscard]] bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int pickedRow() const;

    QString m_postalDbPath;
    QLineEdit* m_search;
    QListWidget* m_list;
    QPushButton* m_ok = nullptr;
    QList<PostalEntry> m_entries;
    PostalEntry m_chosen;
};

}  // namespace rivo::lookup
