#pragma once

#include <QObject>
#include <QVariant>

namespace rivo::masters {

class Syohin;

// The cell rules of the product screen's grid: yes/no columns taking yes or no only and
// toggled by a double-click, the price range, new classes and units registered in their code
// lists, Enter in ふりがな going to the next row (appending one past the last), and the input
// method following the column.
class SyohinGrid : public QObject {
    Q_OBJECT
public:
    explicit SyohinGrid(Syohin& screen);

private:
    void beforeColUpdate(int col, const QVariant& oldValue, QVariant& value, bool& cancel);
    void afterColUpdate(int col);
    void doubleClicked();
    void keyDown(int& key);
    void keyPress(QChar& ch);
    void followIme();

    Syohin& m_screen;
};

}  // namespace rivo::masters
