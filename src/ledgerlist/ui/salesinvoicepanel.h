#pragma once

#include <QObject>

namespace rivo::core {
class Context;
}
namespace rivo::widgets {
class ComboBox;
class DateBox;
class Frame3D;
class NumberBox;
class PictureButton;
}  // namespace rivo::widgets
class QLabel;

namespace rivo::invoicing {
struct SalesListOnScreen;
}

namespace rivo::ledgerlist {

class UriageList;

// The sales list's invoice panel `Cn請求書印刷` and its receipt frame `Cn但書` (B-650): the
// paper, copies and issue date, and the stub's proviso, date, amount and number. It sets them
// up when it opens and when the paper box is left, and hands the screen's boxes to the
// invoicing drivers.
class SalesInvoicePanel : public QObject {
    Q_OBJECT
public:
    SalesInvoicePanel(UriageList& screen, core::Context& ctx);

    // F6 and `cmd請求書`: shows the panel with its defaults, the focus on the print button.
    void cmd請求書_Click();
    void cmd請求書印刷_Click(int index);
    void cmd合計請求書印刷_Click(int index);
    void cmd印刷サブ閉じる_Click();
    // Fills the proviso list from the code list.
    void Read但書();
    // The paper combo refilled and set to the standard paper (the screen's clear step).
    void resetPapers(const QString& standardPaper);
    // Hides the panel and the receipt frame.
    void hideAll();

    widgets::Frame3D* Cn請求書印刷 = nullptr;
    widgets::PictureButton* cmd請求書印刷[2] = {};
    widgets::PictureButton* cmd合計請求書印刷[2] = {};
    widgets::NumberBox* nm印刷部数 = nullptr;
    widgets::DateBox* dt請求書印刷日 = nullptr;
    widgets::ComboBox* cmb請求明細用紙 = nullptr;
    widgets::PictureButton* cmd印刷サブ閉じる = nullptr;
    widgets::Frame3D* Cn但書 = nullptr;
    widgets::Frame3D* Cn但書1 = nullptr;
    widgets::ComboBox* cmb但書 = nullptr;
    widgets::DateBox* Dt領収証日付 = nullptr;
    widgets::NumberBox* num領収証金額 = nullptr;
    widgets::NumberBox* num領収証番号 = nullptr;
    QLabel* Lbl領収証番号印刷 = nullptr;

private:
    void build();
    void buildReceiptFrame();
    // Opening steps without the focus: copies, issue date and, for B-650, the receipt frame.
    void initialise();
    void prepareReceiptFrame();
    invoicing::SalesListOnScreen shown() const;
    void finish();

    UriageList& m_screen;
    core::Context& m_ctx;
};

}  // namespace rivo::ledgerlist
