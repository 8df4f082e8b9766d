#pragma once

#include <QList>
#include <QString>

#include "platform/report/drawitem.h"
#include "platform/report/pagesetup.h"

namespace rivo::report {

struct Page {
    QList<DrawItem> items;

    // The items drawn by the control `source`, in drawing order.
    QList<DrawItem> itemsOf(const QString& source) const;
    // The text of the first item drawn by `source`; "" when it drew none.
    QString textOf(const QString& source) const;
};

// The laid-out pages of one run: what preview, printer and PDF all receive.
class Document {
public:
    PageSetup setup;
    QString title;

    int pageCount() const { return int(m_pages.size()); }
    [[nodiscard]] bool isEmpty() const { return m_pages.isEmpty(); }
    const Page& page(int index) const { return m_pages.at(index); }
    Page& page(int index) { return m_pages[index]; }
    const QList<Page>& pages() const { return m_pages; }
    Page& addPage();
    // Removes the page at a 0-based index; an index out of range changes nothing.
    void removePage(int index);
    void clear() { m_pages.clear(); }
    // Adds the pages of another run after these (a slip laid out one run per page, shown in one
    // preview); an empty document takes that run's set-up and title too.
    void append(const Document& run);

    // One line per page and per item: kind, box in whole twips, font, alignment and text,
    // so tests and golden files can compare layouts as text.
    QString dump() const;

private:
    QList<Page> m_pages;
};

}  // namespace rivo::report
