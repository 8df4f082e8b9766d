/*
 * Collects the laid-out pages of a run and writes them out as text for comparison. Pages are
 * looked up by the control name each item carries, in the order the items were drawn. One set-up
 * and title serve the whole document, so dump() gives every page the same paper size, also pages
 * appended from another run.
 */
#include "platform/report/document.h"

#include <QStringList>
#include <cmath>

namespace rivo::report {

namespace {

// Rounds to the nearest whole twip, halves away from zero: 1439.5 gives "1440", so tiny
// differences in the layout's sums rarely reach the dump.
QString twips(double v) { return QString::number(std::lround(v)); }

QString kindName(DrawItem::Kind kind) {
    switch (kind) {
        case DrawItem::Kind::Text:
            return QStringLiteral("text");
        case DrawItem::Kind::Line:
            return QStringLiteral("line");
        case DrawItem::Kind::Rect:
            return QStringLiteral("rect");
        case DrawItem::Kind::RoundRect:
            return QStringLiteral("roundrect");
        case DrawItem::Kind::Picture:
            return QStringLiteral("picture");
    }
    return {};
}

QString alignName(Align a) {
    switch (a) {
        case Align::Left:
            return QStringLiteral("left");
        case Align::Centre:
            return QStringLiteral("centre");
        case Align::Right:
            return QStringLiteral("right");
    }
    return {};
}

// Backslashes are doubled first; done second, that step would also double the one written for a
// line break.
QString escaped(QString text) {
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return text;
}

}  // namespace

QList<DrawItem> Page::itemsOf(const QString& source) const {
    QList<DrawItem> found;
    for (const DrawItem& item : items)
        if (item.source == source) found.append(item);
    return found;
}

// The search stops at the first item of that name whatever its kind, so a line or picture drawn
// first gives its own empty text.
QString Page::textOf(const QString& source) const {
    for (const DrawItem& item : items)
        if (item.source == source) return item.text;
    return {};
}

// The reference points into the page list: adding or removing a page can leave it dangling.
Page& Document::addPage() {
    m_pages.append(Page{});
    return m_pages.last();
}

void Document::append(const Document& run) {
    if (m_pages.isEmpty()) {
        setup = run.setup;
        title = run.title;
    }
    m_pages.append(run.m_pages);
}

void Document::removePage(int index) {
    if (index >= 0 && index < m_pages.size()) m_pages.removeAt(index);
}

QString Document::dump() const {
    QStringList out;
    const QSizeF paper = setup.paperSize();
    for (int p = 0; p < m_pages.size(); ++p) {
        out << QStringLiteral("page %1/%2 %3x%4")
                   .arg(p + 1)
                   .arg(m_pages.size())
                   .arg(twips(paper.width()), twips(paper.height()));
        for (const DrawItem& item : m_pages[p].items) {
            QString line =
                QStringLiteral("  %1 %2 %3,%4 %5x%6")
                    .arg(kindName(item.kind), item.source, twips(item.box.left()),
                         twips(item.box.top()), twips(item.box.width()), twips(item.box.height()));
            if (item.kind == DrawItem::Kind::Text) {
                // One arg() call fills all five places in a single pass, so a "%1" inside a
                // printed text stays as it is.
                line += QStringLiteral(" \"%1\" %2%3 %4 \"%5\"")
                            .arg(item.font.face, QString::number(item.font.size),
                                 item.font.bold ? QStringLiteral(" bold") : QString(),
                                 alignName(item.align), escaped(item.text));
            } else if (item.kind != DrawItem::Kind::Picture) {
                line += QStringLiteral(" w%1 %2").arg(item.lineWeight).arg(item.color.name());
            }
            out << line;
        }
    }
    // A document without pages dumps as a single line break.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace rivo::report
