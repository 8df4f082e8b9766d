// The calendar grid's rows: inserting, deleting and clearing rows, the row recalculation after
// an edit, and putting a product into the current row from the list, the lookup or the panel.
#include <QVariant>

#include "calendar/calendarworktable.h"
#include "calendar/daycell.h"
#include "calendar/rowpatterns.h"
#include "calendar/typedproduct.h"
#include "calendar/ui/calinput.h"
#include "calendar/ui/daymarkpanel.h"
#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "lookup/common/lookups.h"
#include "masters/productdetail.h"
#include "masters/ui/productdetailpanel.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/textbox.h"

namespace rivo::calendar {

int CalInput::currentLine() const {
    if (m_ui.Grid明細->row() < 0) return 0;
    return m_ui.Grid明細->currentValue(kPos行番号).toInt();
}

void CalInput::changeRows(const std::function<bool()>& change, bool recalc) {
    const int row = m_ui.Grid明細->row();
    const int col = m_ui.Grid明細->col();
    m_ui.Grid明細->commitEdit();
    const bool changed = change();
    m_ui.Grid明細->refresh();
    if (row >= 0) {
        m_ui.Grid明細->setRow(row);
        m_ui.Grid明細->setCol(col);
    }
    if (changed && recalc) Calcカレンダ明細();
}

void CalInput::InsertLine() {
    const int line = currentLine();
    if (line < 1) return;
    changeRows([&] { return calendar::InsertLine(m_ctx, line); }, true);
}

void CalInput::DeleteLine() {
    const int line = currentLine();
    if (line < 1) return;
    changeRows([&] { return calendar::DeleteLine(m_ctx.WorkDb, line); }, true);
}

void CalInput::cmd数量クリア_Click() {
    const int line = currentLine();
    if (line < 1) return;
    changeRows([&] { return ClearRowQuantities(m_ctx.WorkDb, line); }, true);
}

// A pick fills the row once: from the master when the pick changed the name (cellEdited left
// that to here), and with the list's price over one the row held; then the row's pattern.
void CalInput::productPicked(int col) {
    const bool renamed = std::exchange(m_namePicked, false);
    if (col != kPos商品名 || m_ui.Grid明細->row() < 0) return;
    CalendarRow row = shownRow();
    if (renamed) FillTypedProduct(m_ctx, row);
    row[kPos単価] = listedPrice(row.value(kPos商品名).toString());
    RecalcRow(row);
    showRow(row);
    m_ui.Grid明細->commitEdit();
    Calcカレンダ明細();
    applyRowPattern();
}

QVariant CalInput::listedPrice(const QString& name) const {
    for (int row = 0; row < m_ui.DD商品名->rowCount(); ++row) {
        if (m_ui.DD商品名->value(row, 0).toString() != name) continue;
        // The list's price is taken in whole yen, halves to the even neighbour.
        if (const auto listed = Money::fromVariant(m_ui.DD商品名->value(row, 2)))
            return WholeListPrice(*listed);
        break;
    }
    return {};
}

// Writes the product fields of `values` into the current row and brings its amount and the
// totals up to date, so a product put over quantities is never left at the old price.
void CalInput::putProduct(const QVariantList& values) {
    for (int pos : {kPos商品名, kPos商品区分, kPos単位, kPos単価, kPos非課税, kPosふりがな})
        m_ui.Grid明細->setCurrentValue(pos, values.value(pos));
    if (values.value(kPosクイック).isValid())
        m_ui.Grid明細->setCurrentValue(kPosクイック, values.value(kPosクイック));
    cellEdited(kPos単価);
}

void CalInput::applyRowPattern() {
    CalendarRow row = shownRow();
    MarkPanelState state = m_ui.Cn日付マーク->state();
    if (ApplyRowPattern(m_ctx, patternCustomer(), row, dayCaptions(), state)) {
        showRow(row);
        m_ui.Grid明細->commitEdit();
        Calcカレンダ明細();
    }
    m_ui.Cn日付マーク->setState(state);
}

void CalInput::cmd商品_Click() {
    const lookup::ProductChoice choice = m_lookups.lookupProduct(m_ctx);
    if (m_ui.Grid明細->row() < 0) return;
    // Nothing chosen leaves the row as it was.
    if (!choice.商品名.isEmpty()) {
        QVariantList values(kCalendarFieldCount);
        values[kPos商品名] = choice.商品名;
        values[kPos商品区分] = choice.商品区分;
        values[kPos単位] = choice.単位;
        values[kPos単価] = choice.単価.toVariant();
        values[kPos非課税] = choice.非課税 ? 1 : 0;
        values[kPosふりがな] = m_ui.Grid明細->currentValue(kPosふりがな);
        putProduct(values);
        applyRowPattern();
        m_ui.Grid明細->commitEdit();
    }
    m_ui.Grid明細->setCol(kPos数量計);
    m_ui.Grid明細->setFocus();
}

void CalInput::Clear商品詳細() {
    m_ui.Cn商品詳細->clearBoxes();
    fillCode(m_ui.Cn商品詳細->cmb商品区分, QStringLiteral("商品区分"));
    fillCode(m_ui.Cn商品詳細->cmb単位, QStringLiteral("単位"));
}

void CalInput::cmd商品詳細_Click() {
    m_ui.Cn商品詳細->show();
    m_ui.Cn商品詳細->raise();
    if (m_ui.Grid明細->row() < 0 || m_ui.Grid明細->currentValue(kPos商品名).toString().isEmpty())
        return;
    masters::ProductDetail d;
    d.名称 = m_ui.Grid明細->currentValue(kPos商品名).toString();
    d.商品区分 = m_ui.Grid明細->currentValue(kPos商品区分).toString();
    d.単位 = m_ui.Grid明細->currentValue(kPos単位).toString();
    d.単価 = Money::fromVariant(m_ui.Grid明細->currentValue(kPos単価));
    d.ふりがな = m_ui.Grid明細->currentValue(kPosふりがな).toString();
    d.非課税 = m_ui.Grid明細->currentValue(kPos非課税).toBool();
    d.クイック = m_ui.Grid明細->currentValue(kPosクイック).toBool();
    m_ui.Cn商品詳細->showDetail(d);
}

namespace {

QVariantList panelValues(const masters::ProductDetail& d) {
    QVariantList values(kCalendarFieldCount);
    values[kPos商品名] = d.名称;
    values[kPos商品区分] = d.商品区分;
    values[kPos単位] = d.単位;
    values[kPos単価] = d.単価 ? d.単価->toVariant() : QVariant();  // a blank price stays blank
    values[kPos非課税] = d.非課税 ? 1 : 0;
    values[kPosふりがな] = d.ふりがな;
    values[kPosクイック] = d.クイック ? 1 : 0;
    return values;
}

}  // namespace

void CalInput::cmd詳細登録_Click() {
    const masters::ProductDetail d = m_ui.Cn商品詳細->detail();
    if (d.名称.isEmpty()) return;
    if (!core::ShowMsg(m_ctx, QStringLiteral("登録"), QStringLiteral("確認"), d.名称)) return;
    // A product left unwritten is told; the panel keeps it for another try.
    if (!masters::Entry商品詳細(m_ctx, d)) {
        core::ShowRegisterFailed(m_ctx);
        return;
    }
    if (!d.単位.isEmpty()) core::AutoEntryCode(m_ctx, QStringLiteral("単位"), d.単位);
    if (!d.商品区分.isEmpty()) core::AutoEntryCode(m_ctx, QStringLiteral("商品区分"), d.商品区分);
    if (m_ui.Grid明細->row() >= 0) {
        putProduct(panelValues(d));
        m_ui.Grid明細->commitEdit();
    }
    Clear商品詳細();
    m_ui.Cn商品詳細->txt品名->setFocus();
}

void CalInput::cmd詳細閉じる_Click() {
    const masters::ProductDetail d = m_ui.Cn商品詳細->detail();
    if (!d.名称.isEmpty() && m_ui.Grid明細->row() >= 0) {
        putProduct(panelValues(d));
        m_ui.Grid明細->commitEdit();
    }
    m_ui.Cn商品詳細->hide();
}

}  // namespace rivo::calendar
