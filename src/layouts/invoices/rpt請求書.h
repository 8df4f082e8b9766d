#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// The blank-A4 invoice BA4: draws the whole form (title, summary boxes, ruled grid) and prints
// the lines of w請求明細 in rows of a fixed count a sheet, filling the last sheet with blank
// ruled rows. The summary and the billing period print on page 1 only.
class rpt請求書 : public PrintLayout {
public:
    rpt請求書(core::Context& ctx, PrintContext& print);

    static constexpr int kLinesPerPage = 34;

protected:
    void reportStart() override;
    void reportEnd() override;

private:
    void designHeader();
    void designDetail();
    void PageHeader_Format();
    void Detail_Format();
    void ClearDetailFields();
    void applyRuleColour();

    // Rows a sheet: 34, fewer only when the top offset leaves no room for them.
    int m_lineLimit = kLinesPerPage;
    int m_rowCount = 0;
    int m_rowsRead = 0;
    int m_rowsOnPage = 0;
    bool m_filling = false;
    int m_layoutTotalPages = 0;
    int m_pageCounter = 0;
};

}  // namespace rivo::layouts
