#pragma once

#include <QCheckBox>
#include <QList>
#include <QObject>

namespace rivo::widgets {

// Check boxes addressed by index, as the screens' indexed controls (weekday choices, print
// switches). A hidden box keeps its value.
class CheckArray : public QObject {
    Q_OBJECT
public:
    explicit CheckArray(QObject* parent = nullptr) : QObject(parent) {}

    // Adds a box at the next index and returns it.
    QCheckBox* add(QCheckBox* box);
    QCheckBox* at(int index) const { return m_boxes.value(index); }
    int count() const { return int(m_boxes.size()); }
    [[nodiscard]] bool isChecked(int index) const;
    void setChecked(int index, bool on);

Q_SIGNALS:
    void clicked(int index);

private:
    QList<QCheckBox*> m_boxes;
};

}  // namespace rivo::widgets
