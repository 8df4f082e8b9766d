/*
 * Keeps option buttons in one exclusive group and numbers them in the order they are added, so
 * index, group id and the argument of clicked() agree.
 */
#include "platform/widgets/optionarray.h"

namespace rivo::widgets {

OptionArray::OptionArray(QObject* parent) : QObject(parent), m_group(new QButtonGroup(this)) {
    connect(m_group, &QButtonGroup::idClicked, this, &OptionArray::clicked);
}

QRadioButton* OptionArray::add(QRadioButton* button) {
    // count() is read before the button joins, so the first gets 0 and the next 1.
    m_group->addButton(button, count());
    return button;
}

QRadioButton* OptionArray::at(int index) const {
    return qobject_cast<QRadioButton*>(m_group->button(index));
}

void OptionArray::choose(int index) {
    if (QRadioButton* b = at(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last chosen button.
    m_group->setExclusive(false);
    for (QAbstractButton* b : m_group->buttons()) b->setChecked(false);
    m_group->setExclusive(true);
}

}  // namespace rivo::widgets
