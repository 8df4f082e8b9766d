#pragma once

#include "analysis/ui/analysisframe.h"

namespace rivo::widgets {
class ComboBox;
}

namespace rivo::analysis {

inline constexpr char16_t kKokyakuJuniName[] = u"KokyakuJuni";

// The customer sales ranking screen on the analysis frame: class, limit and order.
class KokyakuJuni : public AnalysisFrame {
    Q_OBJECT
public:
    explicit KokyakuJuni(core::AppShell& shell);

    void Clear売上順位表();
    void Prn顧客順位(bool preview);
    void SetComb();

    widgets::ComboBox *cmb顧客区分 = nullptr, *cmb表示順位 = nullptr, *cmb表示順 = nullptr;

protected:
    void clearScreen() override { Clear売上順位表(); }
    ReadOutcome readList() override;
    void printList(bool preview) override { Prn顧客順位(preview); }
};

}  // namespace rivo::analysis
