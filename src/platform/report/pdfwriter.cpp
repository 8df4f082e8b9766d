/*
 * Sets up a PDF device whose page matches the document's sheet, then has paintPages draw every
 * page onto it.
 */
#include "platform/report/pdfwriter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "platform/report/pagepainter.h"
#include "platform/report/twips.h"

namespace rivo::report {

bool writePdf(const Document& document, const QString& path, int dotsPerInch) {
    QPdfWriter writer(path);
    const QSizeF paper = document.setup.paperSize();
    const QSizeF points = paper / kTwipsPerPoint;
    writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    // Item coordinates start at the paper's corner, so a margin here would shift everything drawn.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(dotsPerInch);
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("Rivo"));
    return paintPages(writer, document, dotsPerInch);
}

}  // namespace rivo::report
