/*
 * Builds the filter boxes of the customer ranking and connects the analysis frame's hooks to the
 * ranking query and its printout. Clearing resets the ranking data and refills the boxes; reading
 * completes the period, shows it in the date boxes and passes it on with the combo texts. Printing
 * takes the period and total from what the screen then shows.
 */
#include "analysis/ui/kokyakujuni.h"

#include <QColor>

#include "analysis/analysisprint.h"
#include "analysis/customerranking.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/numberbox.h"

namespace rivo::analysis {

KokyakuJuni::KokyakuJuni(core::AppShell& shell) : AnalysisFrame(shell, KokyakuJuniDesign()) {
    cmb顧客区分 = new widgets::ComboBox;
    cmb顧客区分->setEditable(true);
    placeFilter(cmb顧客区分, QStringLiteral("cmb顧客区分"), QStringLiteral("顧客区分"), 0, 0);
    cmb表示順位 = new widgets::ComboBox;
    cmb表示順位->setPickOnly(true);
    placeFilter(cmb表示順位, QStringLiteral("cmb表示順位"), QStringLiteral("表示順位"), 1, 0);
    cmb表示順 = new widgets::ComboBox;
    cmb表示順->setPickOnly(true);
    placeRight(cmb表示順, QStringLiteral("cmb表示順"), QStringLiteral("表示順"));
    const std::pair<widgets::ComboBox*, unsigned> colours[] = {
        {cmb顧客区分, 0x00C8FDF5}, {cmb表示順位, 0x00CAEFFD}, {cmb表示順, 0x00B5E6FD}};
    // The colour constants carry blue in the high byte and red in the low one, so 0x00C8FDF5
    // becomes #f5fdc8 in the style sheet.
    for (const auto& [combo, bgr] : colours)
        combo->setStyleSheet(
            QStringLiteral("background-color: %1").arg(QColor(widgets::fromBgr(bgr)).name()));
    // Comes last because the clear and read hooks use the three combos; in this constructor body
    // virtual calls already reach the overrides of this class.
    open();
}

void KokyakuJuni::Clear売上順位表() {
    Forminit();
    // A failed clear is reported, but the frame and the choices are still reset.
    if (!CustomerRanking::Clear売上順位表(shell().ctx)) core::ShowReadFailed(shell().ctx);
    clearFrame();
    cmb表示順位->setItems(RankingChoices::limits());
    cmb表示順位->setCurrentIndex(0);
    cmb表示順->setItems(CustomerRanking::orders());
    cmb表示順->setCurrentIndex(0);
    SetComb();
}

void KokyakuJuni::SetComb() { cmb顧客区分->setItems(CustomerRanking::SetComb(shell().ctx)); }

ReadOutcome KokyakuJuni::readList() {
    const RankingChoices::Period period =
        RankingChoices::completed(shell().ctx, {txt開始->value(), txt終了->value()});
    // Written back so that the boxes name the period actually read; Prn顧客順位 takes its dates from
    // them.
    txt開始->setValue(period.start);
    txt終了->setValue(period.end);
    return CustomerRanking::Read売上順位表(
        shell().ctx, {period, cmb顧客区分->text(), cmb表示順位->text(), cmb表示順->text()});
}

void KokyakuJuni::Prn顧客順位(bool preview) {
    // The last field stays empty; the product ranking puts its customer name there.
    AnalysisPrint::Prn顧客順位(shell().ctx, *shell().printContext, *shell().printTarget,
                               {boxDate(txt開始), boxDate(txt終了), txt合計->text(), {}}, preview);
}

}  // namespace rivo::analysis
