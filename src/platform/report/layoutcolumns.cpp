// The Detail printed in columns, across then down: a label sheet's cells.
#include <algorithm>

#include "platform/report/layoutrun.h"
#include "platform/report/report.h"

namespace rivo::report {

// Fills cells left to right; m_y stays at the top of the row until its last cell is placed, then
// moves down by the tallest. details() comes here only for more than one column, so the division
// below is never by zero.
void LayoutRun::columnDetails(Section& detail) {
    DataControl& data = m_report.dataControl;
    const bool bound = data.isBound();
    const int rows = bound ? data.rowCount() : 1;
    const int columns = detail.columns;
    const PageSetup& setup = m_report.pageSetup;
    const double printWidth =
        m_report.printWidth > 0 ? m_report.printWidth
                                : setup.paperSize().width() - setup.leftMargin - setup.rightMargin;
    // A print width of 9000 in 3 columns puts cells at 0, 3000 and 6000 from the left.
    const double cellWidth = printWidth / columns;
    int cell = 0;
    double rowHeight = 0;
    for (int i = 0; i < rows && !m_report.m_stopped; ++i) {
        if (bound) {
            for (Control* c : detail.controls())
                if (!c->dataField.isEmpty()) c->setValue(columnValue(data.row(i), c->dataField));
            data.setPosition(i + 1);
        }
        m_report.layoutAction = Report::LayoutAction::NextRecord;
        // A record whose band is hidden takes no cell: the next one printed stands in its place.
        if (!format(&detail)) continue;
        const Measured m = measure(detail);
        // A new row of cells breaks the page when it does not fit below what the page holds.
        if (cell == 0 && m_document && m_y + m.height > m_pageBottom && m_y > m_bodyTop) {
            // Breaking only before a row's first cell keeps the row on one page. format() set the
            // old page's number, so it is shown anew.
            endPage();
            startPage();
            showPageNumber(detail);
        }
        if (detail.onBeforePrint) detail.onBeforePrint();
        QList<DrawItem>& out =
            m_document ? m_document->page(m_document->pageCount() - 1).items : *m_column;
        // An embedded run adds no margin, as the enclosing frame moves its items into place.
        const double left = (m_document ? setup.leftMargin : 0.0) + cell * cellWidth;
        placeItems(detail, m, QPointF(left, m_y), out);
        if (detail.onAfterPrint) detail.onAfterPrint();
        rowHeight = std::max(rowHeight, m.height);
        if (++cell == columns) {
            m_y += rowHeight;
            cell = 0;
            rowHeight = 0;
        }
    }
    // Counts a last row left part-filled, such as 5 cells in 3 columns; after a full row this adds
    // 0.
    m_y += rowHeight;
}

}  // namespace rivo::report
