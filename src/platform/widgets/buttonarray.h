/*
 * Numbers buttons in the order they are added and re-emits their clicks as one signal with that
 * number.
 */
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QObject>

namespace rivo::widgets {

// Buttons addressed by index that share one click handler.
class ButtonArray : public QObject {
    Q_OBJECT
public:
    explicit ButtonArray(QObject* parent = nullptr) : QObject(parent) {}

    template <class Button>
    Button* add(Button* button) {
        // Taken before the append, so it is the new button's own position; the connection keeps it
        // by value.
        const int index = count();
        m_buttons.append(button);
        connect(button, &QAbstractButton::clicked, this, [this, index] { Q_EMIT clicked(index); });
        return button;
    }
    // An index out of range gives null.
    QAbstractButton* at(int index) const { return m_buttons.value(index); }
    int count() const { return int(m_buttons.size()); }

Q_SIGNALS:
    void clicked(int index);

private:
    QList<QAbstractButton*> m_buttons;
};

}  // namespace rivo::widgets
