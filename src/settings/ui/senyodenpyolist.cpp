/*
 * Shows the form catalogue in a read-only grid, with an explanation above it and, when the file is
 * there, a picture behind it. The constructor defines the columns, binds the grid to the work
 * database's table and connects the double click. That click leads to openPictures, which gathers
 * the row's fields into a catalogue entry and hands it to the picture window.
 */
#include "settings/ui/senyodenpyolist.h"

#include <QImage>
#include <QLabel>

#include "core/context.h"
#include "core/paperpicture.h"
#include "core/ui/appshell.h"
#include "core/ui/screenstyle.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/windowregistry.h"
#include "settings/catalogueentry.h"
#include "settings/ui/denpyoimg.h"
#include "settings/ui/setdenpyo.h"
#include "settings/ui/settingsparts.h"

namespace rivo::settings {

namespace {

QList<grid::GridColumn> catalogueColumns() {
    using grid::GridColumn;
    GridColumn mark = GridColumn::bound(QStringLiteral("ボタン"), {}, 360);
    mark.checkBox = true;
    GridColumn price = GridColumn::bound(QStringLiteral("価格"), QStringLiteral("価格"), 1000);
    price.format = QStringLiteral("¥#,##0");
    price.alignment = Qt::AlignRight | Qt::AlignVCenter;
    GridColumn no = GridColumn::bound(QStringLiteral("No"), QStringLiteral("No"), 480);
    no.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // openPictures looks up 伝票区分, 伝票名, 備考 and No by name, so these columns must keep their names;
    // their order may change.
    QList<GridColumn> columns{
        mark,
        GridColumn::bound(QStringLiteral("伝票区分"), QStringLiteral("伝票区分"), 1000),
        GridColumn::bound(QStringLiteral("伝票名"), QStringLiteral("伝票名"), 2800),
        price,
        GridColumn::bound(QStringLiteral("枚数"), QStringLiteral("枚数"), 900),
        GridColumn::bound(QStringLiteral("サイズ"), QStringLiteral("サイズ"), 2900),
        GridColumn::bound(QStringLiteral("備考"), QStringLiteral("備考"), 3900),
        no,
    };
    // Locked in one pass, so a column added to the list above is locked as well.
    for (GridColumn& c : columns) c.locked = true;
    return columns;
}

}  // namespace

SenyoDenpyoList::SenyoDenpyoList(core::AppShell& shell)
    : core::ScreenWindow(shell, QString::fromUtf16(kSenyoDenpyoListName),
                         QStringLiteral("専用伝票リスト"), 14400, 7200) {
    Label1 = captionAt(panel(), {}, 120, 120, 12720, 11.25, 1080);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    cmd閉じる = core::menuButton(QStringLiteral("cmd閉じる"), QStringLiteral("閉じる"),
                                 QStyle::SP_DialogCloseButton, panel());
    widgets::placeTwips(cmd閉じる, 13080, 120, 1200, 720);
    connect(cmd閉じる, &QToolButton::clicked, this, &QWidget::close);

    TDBGrid =
        placed(new grid::DataGrid, panel(), QStringLiteral("TDBGrid"), 120, 1320, 14160, 5760);
    TDBGrid->setColumns(catalogueColumns());
    TDBGrid->setAllowAddNew(false);
    // A missing table leaves the grid empty; the explanation shows all the same.
    TDBGrid->bindTable(shell.ctx.WorkDb, QStringLiteral("専用伝票"));
    connect(TDBGrid, &grid::DataGrid::doubleClicked, this, &SenyoDenpyoList::openPictures);
    Label1->setText(CatalogueEntry::explanationText());
    showBackground(core::CatalogueBackgroundPath(shell.ctx.paths.PaperFolder));
    widgets::centerWindow(this);
}

void SenyoDenpyoList::showBackground(const QString& path) {
    const QImage picture(path);
    if (picture.isNull()) return;  // optional: the plain panel stays
    m_hasBackground = true;
    QPalette ground = panel()->palette();
    // Scaled once, to the size the panel has now, so the panel must be sized before this call. The
    // proportions are given up to fill the whole area; a picture smaller than the panel would be
    // repeated as tiles by the brush.
    ground.setBrush(QPalette::Window, QBrush(picture.scaled(panel()->size(), Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation)));
    panel()->setPalette(ground);
    // A child widget does not paint its palette's background unless this is set, so without it the
    // picture would not appear.
    panel()->setAutoFillBackground(true);
}

void SenyoDenpyoList::openPictures(int row) {
    // With five rows, 0 to 4 go on, while -1 and 5 do nothing. This also covers an empty grid.
    if (row < 0 || row >= TDBGrid->rowCount()) return;
    // Makes the opened row the current one, also when the call does not come from a click.
    TDBGrid->setRow(row);
    const auto value = [&](const QString& field) {
        return TDBGrid->value(row, TDBGrid->columnIndex(field));
    };
    auto* pictures =
        qobject_cast<DenpyoImg*>(shell().showScreen(QString::fromUtf16(kDenpyoImgName)));
    // Null when the shell gives no window or one of another type; then there is nothing to fill.
    if (!pictures) return;
    // The window is already open at this point and gets its content afterwards.
    pictures->showEntry(
        CatalogueEntry::of(value(QStringLiteral("伝票区分")), value(QStringLiteral("伝票名")),
                           value(QStringLiteral("備考")), value(QStringLiteral("No"))));
}

}  // namespace rivo::settings
