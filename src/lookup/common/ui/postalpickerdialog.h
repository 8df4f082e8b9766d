#pragma once

#include <QDialog>

#include "lookup/common/postalsearch.h"

class QLineEdit;
class QListWidget;

namespace rivo::lookup {

// Our small postal-address picker: the operator types the start of a postal code or part
// of an address, picks one of the dictionary's entries and takes it with OK or a double
// click. Esc or Cancel chooses nothing.
class PostalPickerDialog : public QDialog {
    Q_OBJECT
public:
    PostalPickerDialog(const QString& postalDbPath, QWidget* parent = nullptr);

    // The entry taken; an empty code when nothing was chosen.
    PostalEntry chosen() const { return m_chosen; }

    QLineEdit* searchBox() const { return m_search; }
    QListWidget* list() const { return m_list; }
    void search();
    void take();

private:
    QString m_postalDbPath;
    QLineEdit* m_search;
    QListWidget* m_list;
    QList<PostalEntry> m_entries;
    PostalEntry m_chosen;
};

}  // namespace rivo::lookup
