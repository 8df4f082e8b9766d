#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "platform/report/control.h"

namespace rivo::report {

enum class SectionKind {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    PageFooter,
    ReportFooter
};

// One band of a layout: its height, its controls and its three events. Format runs before
// the band is placed (handlers set texts, fonts, tops, visibility and the height there);
// BeforePrint once it is placed; AfterPrint once it is on the page.
class Section {
public:
    Section(SectionKind kind, QString name, double height);
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    SectionKind kind() const { return m_kind; }
    const QString& name() const { return m_name; }

    double height;
    bool visible = true;
    // Set from Format: this band ends its page, so the next band starts a new one (a sheet
    // that holds a fixed number of rows or slips, whatever room its margins leave).
    bool newPageAfter = false;
    // A Detail of more than one column prints its rows across then down, each cell the
    // report's print width divided by the columns (address-label sheets).
    int columns = 1;
    std::function<void()> onFormat;
    std::function<void()> onBeforePrint;
    std::function<void()> onAfterPrint;

    Control& add(Control::Kind kind, const QString& name, const QRectF& box);
    Control* find(const QString& name);
    const QList<Control*>& controls() const { return m_order; }

private:
    SectionKind m_kind;
    QString m_name;
    std::vector<std::unique_ptr<Control>> m_controls;
    QList<Control*> m_order;
};

}  // namespace rivo::report
