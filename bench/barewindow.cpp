/*
 * Turns a live window into a tree of plain descriptions, builds stock Qt widgets from such a tree,
 * and carries the tree as bytes between processes. describe walks down through describeChildren
 * and describeOne, which call each other; buildBare walks the result in the same way through
 * fillChildren and make. Both directions share conventions for each kind: a tab widget's captions
 * and pages match by index, and a table's cells run row by row. A new kind or field therefore
 * needs a change on the describing side, in make, and, for a field, in both write and read.
 */
#include "barewindow.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>

namespace rivo::bench {

namespace {

using Kind = BareWidget::Kind;

void describeChildren(const QWidget* w, BareWidget& into);

// The table's cells that fit its viewport, as the screen shows them.
void describeTable(const QTableView* t, BareWidget& d) {
    // Without a model the counts stay 0 and there are no items, so an empty table is built.
    const QAbstractItemModel* m = t->model();
    if (!m) return;
    d.rows = m->rowCount();
    d.columns = m->columnCount();
    // The +1 takes in a last row that is only partly visible: a viewport of 200 pixels with rows
    // of 30 gives 6 + 1 = 7, capped at the row count. qMax guards against dividing by zero.
    const int shown = qMin(
        d.rows, t->viewport()->height() / qMax(1, t->verticalHeader()->defaultSectionSize()) + 1);
    for (int r = 0; r < shown; ++r)
        for (int c = 0; c < d.columns; ++c) d.items << m->index(r, c).data().toString();
}

// Derived classes must be tested before their bases, since tables, text edits and labels are also
// QFrames. Compound widgets return early: their inner editors, viewports and scroll bars come with
// the stock class and would otherwise be built twice.
BareWidget describeOne(const QWidget* w) {
    BareWidget d;
    d.geometry = w->geometry();
    d.font = w->font();
    // isVisible would be false for every child of a window not yet shown; isHidden tells whether
    // the widget itself is hidden.
    d.visible = !w->isHidden();
    if (const auto* t = qobject_cast<const QTabWidget*>(w)) {
        d.kind = Kind::TabWidget;
        d.current = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            d.items << t->tabText(i);
            // Pages are taken through widget(i), which passes over the tab widget's internal tab
            // bar and stack.
            BareWidget page = describeOne(t->widget(i));
            d.children << page;
        }
        return d;
    }
    if (const auto* t = qobject_cast<const QTableView*>(w)) {
        d.kind = Kind::Table;
        describeTable(t, d);
        return d;
    }
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        d.kind = Kind::ComboBox;
        for (int i = 0; i < c->count(); ++i) d.items << c->itemText(i);
        d.current = c->currentIndex();
        return d;
    }
    // This also catches date and time edits, which derive from the same base; all of them are
    // rebuilt as a QSpinBox without their value.
    if (qobject_cast<const QAbstractSpinBox*>(w)) {
        d.kind = Kind::SpinBox;
        return d;
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        d.kind = Kind::LineEdit;
        d.text = e->text();
        return d;
    }
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) {
        d.kind = Kind::TextEdit;
        d.text = e->toPlainText();
        return d;
    }
    if (const auto* e = qobject_cast<const QTextEdit*>(w)) {
        d.kind = Kind::TextEdit;
        d.text = e->toPlainText();
        return d;
    }
    // Check boxes and radio buttons are abstract buttons too, so they come before the general
    // button case. The kinds from here on may hold child widgets and go on to describeChildren.
    if (const auto* b = qobject_cast<const QCheckBox*>(w)) {
        d.kind = Kind::CheckBox;
        d.text = b->text();
    } else if (const auto* b = qobject_cast<const QRadioButton*>(w)) {
        d.kind = Kind::RadioButton;
        d.text = b->text();
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        d.kind = Kind::Button;
        d.text = b->text();
    } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
        d.kind = Kind::Label;
        d.text = l->text();
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        d.kind = Kind::GroupBox;
        d.text = g->title();
    } else if (qobject_cast<const QFrame*>(w)) {
        d.kind = Kind::Frame;
    }
    describeChildren(w, d);
    return d;
}

void describeChildren(const QWidget* w, BareWidget& into) {
    // Child windows such as dialogs are left out, as they aren't painted inside this one. The
    // child list is in stacking order, so rebuilt widgets overlap in the same way.
    for (const QObject* o : w->children())
        if (const auto* child = qobject_cast<const QWidget*>(o); child && !child->isWindow())
            into.children << describeOne(child);
}

QWidget* make(const BareWidget& d, QWidget* parent);

void fillChildren(const BareWidget& d, QWidget* w) {
    for (const BareWidget& c : d.children) make(c, w);
}

QWidget* make(const BareWidget& d, QWidget* parent) {
    QWidget* w = nullptr;
    switch (d.kind) {
        case Kind::TabWidget: {
            auto* t = new QTabWidget(parent);
            for (int i = 0; i < d.children.size(); ++i) {
                // The page is made without a parent because addTab takes ownership of it.
                QWidget* page = make(d.children[i], nullptr);
                t->addTab(page, d.items.value(i));
            }
            t->setCurrentIndex(d.current);
            w = t;
            break;
        }
        case Kind::Table: {
            auto* t = new QTableWidget(d.rows, d.columns, parent);
            // The flat index is split into row and column: with 4 columns, item 6 goes to row 1,
            // column 2. The test on the columns prevents a division by zero.
            for (int i = 0; i < d.items.size() && d.columns > 0; ++i)
                t->setItem(i / d.columns, i % d.columns, new QTableWidgetItem(d.items[i]));
            w = t;
            break;
        }
        case Kind::ComboBox: {
            auto* c = new QComboBox(parent);
            c->addItems(d.items);
            c->setCurrentIndex(d.current);
            w = c;
            break;
        }
        case Kind::SpinBox:
            w = new QSpinBox(parent);
            break;
        case Kind::LineEdit:
            w = new QLineEdit(d.text, parent);
            break;
        case Kind::TextEdit:
            w = new QPlainTextEdit(d.text, parent);
            break;
        case Kind::CheckBox:
            w = new QCheckBox(d.text, parent);
            break;
        case Kind::RadioButton:
            w = new QRadioButton(d.text, parent);
            break;
        case Kind::Button:
            w = new QPushButton(d.text, parent);
            break;
        case Kind::Label:
            w = new QLabel(d.text, parent);
            break;
        case Kind::GroupBox:
            w = new QGroupBox(d.text, parent);
            break;
        case Kind::Frame: {
            auto* f = new QFrame(parent);
            f->setFrameStyle(QFrame::Panel | QFrame::Raised);
            w = f;
            break;
        }
        case Kind::Widget:
            w = new QWidget(parent);
            break;
    }
    w->setFont(d.font);
    w->setGeometry(d.geometry);
    if (!d.visible) w->hide();
    // A tab widget's children have already been added as pages; filling them in again would create
    // a second set on top.
    if (d.kind != Kind::TabWidget) fillChildren(d, w);
    return w;
}

}  // namespace

BareWidget describe(const QWidget* window) {
    BareWidget d;
    // Only the size is kept; the window's place on the screen is dropped.
    d.geometry = QRect(QPoint(), window->size());
    d.font = window->font();
    d.text = window->windowTitle();
    describeChildren(window, d);
    return d;
}

QWidget* buildBare(const BareWidget& description) {
    // The window has no parent, so the caller owns it, and deleting it deletes all the widgets
    // inside.
    auto* window = new QWidget;
    window->setWindowTitle(description.text);
    window->setFont(description.font);
    window->resize(description.geometry.size());
    fillChildren(description, window);
    return window;
}

namespace {

void write(QDataStream& out, const BareWidget& d) {
    // read must take the fields in exactly this order. The child count goes last, just before the
    // children. Kinds travel as numbers, so both processes need the same order of the enum.
    out << int(d.kind) << d.geometry << d.font << d.visible << d.text << d.items << d.rows
        << d.columns << d.current << int(d.children.size());
    for (const BareWidget& child : d.children) write(out, child);
}

void read(QDataStream& in, BareWidget& d) {
    int kind = 0, children = 0;
    in >> kind >> d.geometry >> d.font >> d.visible >> d.text >> d.items >> d.rows >> d.columns >>
        d.current >> children;
    d.kind = Kind(kind);
    // The status check ends the loop when the bytes run out, whatever child count was read.
    for (int i = 0; i < children && in.status() == QDataStream::Ok; ++i) {
        d.children.append(BareWidget{});
        // The reference to the last child stays valid during the recursion, because the nested
        // call appends only to that child's own list.
        read(in, d.children.last());
    }
}

}  // namespace

QByteArray toBytes(const BareWidget& description) {
    QByteArray bytes;
    // No stream version is set here or in fromBytes, so both processes must use Qt versions with
    // the same default format.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out, description);
    return bytes;
}

BareWidget fromBytes(const QByteArray& bytes) {
    BareWidget d;
    QDataStream in(bytes);
    read(in, d);
    return d;
}

}  // namespace rivo::bench
