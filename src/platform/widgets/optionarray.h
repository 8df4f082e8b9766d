#pragma once

#include <QButtonGroup>
#include <QRadioButton>

namespace rivo::widgets {

// Option buttons addressed by index, one of which is chosen.
class OptionArray : public QObject {
    Q_OBJECT
public:
    explicit OptionArray(QObject* parent = nullptr);

    QRadioButton* add(QRadioButton* button);
    QRadioButton* at(int index) const;
    int count() const { return int(m_group->buttons().size()); }
    // -1 when none is chosen.
    int chosen() const { return m_group->checkedId(); }
    // An index outside the array leaves no option chosen.
    void choose(int index);

Q_SIGNALS:
    void clicked(int index);

private:
    QButtonGroup* m_group;
};

}  // namespace rivo::widgets
