#pragma once

#include <QLabel>

namespace rivo::widgets {

// The line of key names above a screen's buttons ("   F1    F2 …   ESC"), each name over
// the button it triggers. Fixed text, laid out with the screen.
class KeyLegend : public QLabel {
    Q_OBJECT
public:
    explicit KeyLegend(const QString& keys, QWidget* parent = nullptr);
};

}  // namespace rivo::widgets
