#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QVariant>

#include "ledger/billto.h"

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

    // The lines now in the work table were read back from `date` (an invalid date: typed
    // afresh); deletions are counted from here.
    void startReadBack(const QDate& date);
    // The billing targets of lines read back from `date` that the operator has deleted since,
    // or given another customer so that no line holds the target any more: registering removes
    // their rows of the date. Empty for any other date.
    QList<ledger::BillTo> removedReadBack(const std::optional<QDate>& date) const;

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
    QDate m_readBackDate;
    QList<ledger::BillTo> m_readBackTargets;
    QList<ledger::BillTo> m_removed;
};

}  // namespace rivo::payments
