#pragma once

#include <QObject>
#include <QVariant>

namespace rivo::core {
class Context;
}

namespace rivo::lookup {
class Lookups;
}

namespace rivo::payments {

class Nden;

// The lines of the payment slip screen: the grid's cell rules (billing target, amount
// limits, the discount mark and its kind), Enter on the amount, deleting a line and the
// customer lookup. Every line that reaches the work table updates the totals.
class NdenLines : public QObject {
    Q_OBJECT
public:
    NdenLines(Nden& screen, core::Context& ctx);

    void DeleteLine();
    void lookupCustomer(lookup::Lookups& lookups);

private:
    void beforeColUpdate(int col, const QVariant& oldValue, QVariant& value, bool& cancel);
    void afterColUpdate(int col);
    void keyDown(int& key);
    void keyPress(QChar& ch);
    void doubleClicked();
    void seekBillTo();
    void setDiscount(const QVariant& mark);
    void followIme();

    Nden& m_screen;
    core::Context& m_ctx;
};

}  // namespace rivo::payments
