#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace rivo::lookup {

// Our small remark picker: the remark history, the most used first; the operator takes one
// with OK or a double click. Esc or Cancel chooses nothing.
class RemarkPickerDialog : public QDialog {
    Q_OBJECT
public:
    explicit RemarkPickerDialog(const QStringList& remarks, QWidget* parent = nullptr);

    // The remark taken; empty when nothing was chosen.
    QString chosen() const { return m_chosen; }

    QListWidget* list() const { return m_list; }
    void take();

private:
    QListWidget* m_list;
    QString m_chosen;
};

}  // namespace rivo::lookup
