#include "platform/grid/griddelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>

#include "platform/grid/griddropdown.h"
#include "platform/grid/gridmodel.h"
#include "platform/widgets/textentryvalidator.h"
#include "platform/widgets/twips.h"

namespace rivo::grid {

namespace {

// The editor of a drop-down column. Qt reports Enter on a typed text that matches an entry
// as an activation too; only a row chosen in the list is a pick, so Enter stays a key.
// The input method is switched on the grid as its current cell moves (open in text columns,
// closed in number columns); the editor that takes the typing follows the grid's switch.
void followInputMethod(QWidget* editor, const QWidget* parent) {
    const QWidget* grid = parent ? parent->parentWidget() : nullptr;  // parent: the viewport
    if (!grid) return;
    editor->setAttribute(Qt::WA_InputMethodEnabled, grid->testAttribute(Qt::WA_InputMethodEnabled));
    editor->setInputMethodHints(grid->inputMethodHints());
}

// Marks an editor the operator typed into. A drop-down's completion puts the entry it found in
// place of what was typed, which clears the line edit's own modified flag.
constexpr char kTypedProperty[] = "rivoTyped";

void watchTyping(QLineEdit* line, QWidget* editor) {
    QObject::connect(line, &QLineEdit::textEdited, editor,
                     [editor] { editor->setProperty(kTypedProperty, true); });
}

// Room left and right of a shrunk text: a narrow cell (a calendar day) keeps its width for digits.
constexpr int kShrunkMargin = 1;
// The smallest pixel size a shrunk text is drawn at; below it no digit can be told apart.
constexpr int kSmallestPixels = 5;

class DropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    bool enterTyped() const { return m_enterTyped; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        m_enterTyped = enter;
        QComboBox::keyPressEvent(event);
        m_enterTyped = false;
    }

private:
    bool m_enterTyped = false;
};
}  // namespace

GridDelegate::GridDelegate(GridModel& model, KeyHandler keyHandler, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_keyHandler(std::move(keyHandler)) {}

bool GridDelegate::eventFilter(QObject* watched, QEvent* event) {
    // Keys reach the editor that holds the focus: a line edit, or a drop-down's combo, which
    // hands them on to its own line edit past any filter.
    if (event->type() == QEvent::KeyPress && m_keyHandler) {
        // A handler of the key may open a modal dialog, which closes this editor for good.
        const QPointer<QObject> editor = watched;
        if (m_keyHandler(static_cast<QKeyEvent*>(event)) || !editor) return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const GridColumn& col = m_model.column(index.column());
    if (!col.dropDown) {
        // Always a line edit: a spin box for a number cell would cap what can be typed at
        // the range of an int, far below the largest amounts.
        (void)option;
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        line->setValidator(new widgets::TextEntryValidator(line));
        followInputMethod(line, parent);
        watchTyping(line, line);
        return line;
    }
    const GridDropDown& dd = *col.dropDown;
    auto* combo = new DropDownCombo(parent);
    combo->setEditable(true);  // free text outside the list is taken as typed
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setValidator(new widgets::TextEntryValidator(combo));
    combo->setModel(dd.listModel(combo));
    combo->setModelColumn(dd.listColumn());
    if (dd.columns().size() > 1) {
        auto* view = new QTableView(combo);
        // The last column takes what the list is wider than its columns: no empty column shows.
        view->horizontalHeader()->setVisible(!dd.captions().isEmpty());
        view->horizontalHeader()->setStretchLastSection(true);
        view->verticalHeader()->hide();
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        combo->setView(view);
        int width = 0;
        for (int c = 0; c < dd.columns().size(); ++c) {
            view->setColumnWidth(c, dd.columns()[c].widthTwips / widgets::kTwipsPerPixel);
            width += dd.columns()[c].widthTwips / widgets::kTwipsPerPixel;
        }
        view->setMinimumWidth(width + 4);
    }
    const int column = index.column();
    auto* self = const_cast<GridDelegate*>(this);
    connect(combo, &QComboBox::activated, self, [self, combo, column] {
        if (combo->enterTyped()) return;
        self->m_picking = true;
        Q_EMIT self->commitData(combo);
        self->m_picking = false;
        Q_EMIT self->dropDownPicked(column);
    });
    followInputMethod(combo, parent);
    followInputMethod(combo->lineEdit(), parent);
    watchTyping(combo->lineEdit(), combo);
    return combo;
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // The view has let go of the editor; a list it still shows must not pick into the grid.
    editor->disconnect(this);
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool GridDelegate::typedInto(const QWidget* editor) {
    return editor && editor->property(kTypedProperty).toBool();
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // The cell's own text replaces whatever was typed.
    editor->setProperty(kTypedProperty, false);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const QString text = index.data(Qt::EditRole).toString();
        combo->setCurrentIndex(combo->findText(text));
        combo->setEditText(text);
        // As the view does for a line edit: an editor opening takes what is typed in place of
        // the cell's text, never after it.
        if (!combo->isVisible()) combo->lineEdit()->selectAll();
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

QFont GridDelegate::cellFont(QStyleOptionViewItem option, const QModelIndex& index) const {
    initStyleOption(&option, index);
    QFont font = option.font;
    if (!m_model.column(index.column()).shrinkText) return font;
    const int room = option.rect.width() - 2 * kShrunkMargin;
    int pixels = QFontInfo(font).pixelSize();
    while (pixels > kSmallestPixels && QFontMetrics(font).horizontalAdvance(option.text) > room)
        font.setPixelSize(--pixels);
    return font;
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    if (!m_model.column(index.column()).shrinkText) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    const QFont font = cellFont(option, index);
    // The style draws the cell without its text (background, selection, focus), which goes on
    // top at the size that shows it whole, inside a narrower margin than the style's.
    cell.text.clear();
    const QWidget* view = cell.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
    const bool selected = cell.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setFont(font);
    painter->setPen(
        cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(cell.rect.adjusted(kShrunkMargin, 0, -kShrunkMargin, 0),
                      int(cell.displayAlignment), text);
    painter->restore();
}

}  // namespace rivo::grid
