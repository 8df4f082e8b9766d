#pragma once

#include <QRectF>

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// Where the two ledger card models put their fields: they differ only in these.
struct LedgerCardGeometry {
    double headerHeight;
    double detailHeight;
    double baseLeftMargin;
    QRectF year, month, day;
    QRectF slipCaption, nameCaption, amountCaption, paymentCaption;
    QRectF date, slip, name, quantity, price, unit, amount, payment, balance;
    report::Align dateAlign;
    report::Align slipAlign;
    bool fitName;  // the product name's size fitted to its box (LC620)
};

// A pre-printed customer ledger card: one row of "w売上一覧印刷" per card line, the heading
// (title, customer, captions, print date) only on a fresh card, so a print that starts below
// line 1 of a card already in use prints nothing over its heading.
class LedgerCardLayout : public PrintLayout {
public:
    LedgerCardLayout(core::Context& ctx, PrintContext& print, const LedgerCardGeometry& geometry);

    // The page being formatted, from 1; raised at the end of every page.
    int CurPage = 1;

protected:
    void reportStart() override;

private:
    void design();
    void PageHeader_Format();
    void Detail_Format();

    const LedgerCardGeometry& m_geometry;
};

}  // namespace rivo::layouts
