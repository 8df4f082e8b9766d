/*
 * Ranks product sales on the analysis frame, filtered by category, customer and limit and sorted
 * by a chosen order. The constructor creates the four combos, and clearing resets the ranking data
 * and reloads the choices that come from the masters. Reading completes the period, writes it back
 * to the date boxes and sends it with the combo texts to the query.
 */
#include "analysis/ui/syohinjuni.h"

#include "analysis/analysisprint.h"
#include "analysis/productranking.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/numberbox.h"

namespace rivo::analysis {

SyohinJuni::SyohinJuni(core::AppShell& shell) : AnalysisFrame(shell, SyohinJuniDesign()) {
    // The table holds the addresses of the member pointers, so the loop can both create each combo
    // and store it in its member.
    const std::tuple<widgets::ComboBox**, const char16_t*, const char16_t*, int, int> combos[] = {
        {&cmb商品区分, u"cmb商品区分", u"商品区分", 0, 0},
        {&cmb順位単位, u"cmb順位単位", u"表示順", 0, 1},
        {&cmb表示順位, u"cmb表示順位", u"表示順位", 1, 0},
        {&cmb顧客名, u"cmb顧客名", u"顧客名", 1, 1}};
    for (const auto& [member, name, text, row, column] : combos) {
        *member = new widgets::ComboBox;
        (*member)->setEditable(true);
        placeFilter(*member, QString::fromUtf16(name), QString::fromUtf16(text), row, column);
    }
    // The loop makes all four combos editable, so the limit is restricted to its list afterwards.
    cmb表示順位->setPickOnly(true);
    open();
}

void SyohinJuni::formInitExtra() {
    Grid明細->setColumnFormat(3, QStringLiteral("0.00"));
    Grid明細->setColumnFormat(4, QStringLiteral("#,###"));
    Grid明細->setColumnFormat(5, QStringLiteral("0.00"));
    // The order list is filled here alone; Clear商品別売上順位 sets just the text of this box.
    cmb順位単位->setItems(ProductRanking::orders());
    cmb順位単位->setCurrentIndex(0);
}

void SyohinJuni::Clear商品別売上順位() {
    Forminit();
    if (!ProductRanking::Clear商品別売上順位(shell().ctx)) core::ShowReadFailed(shell().ctx);
    clearFrame();
    cmb表示順位->setItems(RankingChoices::limits());
    cmb表示順位->setCurrentIndex(0);
    cmb順位単位->setText(QStringLiteral("金額"));
    // Drops the customer filter before the names are reloaded, so the next read does not keep the
    // old customer.
    cmb顧客名->setText({});
    AddCmd顧客名();
    Read商品区分();
}

void SyohinJuni::AddCmd顧客名() {
    const QStringList names = ProductRanking::AddCmd顧客名(shell().ctx);
    // An empty master leaves the list as it was.
    if (!names.isEmpty()) cmb顧客名->setItems(names);
}

void SyohinJuni::Read商品区分() {
    cmb商品区分->setItems(ProductRanking::Read商品区分(shell().ctx));
}

ReadOutcome SyohinJuni::readList() {
    const RankingChoices::Period period =
        RankingChoices::completed(shell().ctx, {txt開始->value(), txt終了->value()});
    // The printout reads its dates from these boxes, so they must show the completed period and
    // not the blanks the user left.
    txt開始->setValue(period.start);
    txt終了->setValue(period.end);
    return ProductRanking::Read商品売上順位(
        shell().ctx,
        {period, cmb商品区分->text(), cmb顧客名->text(), cmb表示順位->text(), cmb順位単位->text()});
}

void SyohinJuni::Prn商品順位(bool preview) {
    // The customer name is read from the box at print time, like the dates and the total.
    AnalysisPrint::Prn商品順位(
        shell().ctx, *shell().printContext, *shell().printTarget,
        {boxDate(txt開始), boxDate(txt終了), txt合計->text(), cmb顧客名->text()}, preview);
}

}  // namespace rivo::analysis
