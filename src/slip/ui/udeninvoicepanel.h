#pragma once

#include <QObject>

class QWidget;

namespace rivo::slip {

class Uden;

// The invoice panel of the slip (button 請求書, F8): its print choices stay off until the
// slip's invoice can be printed; 閉じる puts the panel away and returns to the slip number.
class UdenInvoicePanel : public QObject {
    Q_OBJECT
public:
    enum Choice { Print = 0, UndatedPrint, Preview, Close };

    explicit UdenInvoicePanel(Uden& screen);

    // The panel's choice buttons, by index.
    QWidget* choiceButton(int index) const;

private:
    void shown();
    void close();

    Uden& m_screen;
};

}  // namespace rivo::slip
