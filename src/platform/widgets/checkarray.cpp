/*
 * Numbers check boxes in the order added and forwards user clicks with that number.
 */
#include "platform/widgets/checkarray.h"

namespace rivo::widgets {

QCheckBox* CheckArray::add(QCheckBox* box) {
    const int index = count();
    m_boxes.append(box);
    connect(box, &QCheckBox::clicked, this, [this, index] { Q_EMIT clicked(index); });
    return box;
}

bool CheckArray::isChecked(int index) const {
    const QCheckBox* box = at(index);
    return box && box->isChecked();
}

// QCheckBox does not emit clicked for setChecked, so program changes stay silent.
void CheckArray::setChecked(int index, bool on) {
    if (QCheckBox* box = at(index)) box->setChecked(on);
}

}  // namespace rivo::widgets
