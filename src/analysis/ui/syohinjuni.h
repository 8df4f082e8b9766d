#pragma once

#include "analysis/ui/analysisframe.h"

namespace rivo::widgets {
class ComboBox;
}

namespace rivo::analysis {

inline constexpr char16_t kSyohinJuniName[] = u"SyohinJuni";

// The product sales ranking screen on the analysis frame: category, order, limit, customer.
class SyohinJuni : public AnalysisFrame {
    Q_OBJECT
public:
    explicit SyohinJuni(core::AppShell& shell);

    void Clear商品別売上順位();
    void Prn商品順位(bool preview);
    void AddCmd顧客名();
    void Read商品区分();

    widgets::ComboBox *cmb商品区分 = nullptr, *cmb順位単位 = nullptr, *cmb表示順位 = nullptr,
                      *cmb顧客名 = nullptr;

protected:
    void formInitExtra() override;
    void clearScreen() override { Clear商品別売上順位(); }
    ReadOutcome readList() override;
    void printList(bool preview) override { Prn商品順位(preview); }
};

}  // namespace rivo::analysis
