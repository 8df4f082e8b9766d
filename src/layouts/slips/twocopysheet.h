#pragma once

#include <QRectF>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// The design of a two-copy sheet (D620, D630, D650): its Detail height, base margins and,
// per copy, the frame, title and remarks line with the tops the start sets.
struct TwoCopySheetDesign {
    struct Copy {
        QString frame;
        QRectF frameBox;
        double frameTop;  // before the record's TMn
        QString title;
        QRectF titleBox;
        double titleTop;  // before the record's Tn
        QString defaultTitle;
        QRectF remarksBox;
    };
    double detailHeight = 0;
    double baseLeft = 0;
    double baseTop = 0;
    std::array<Copy, 2> copies;
};

// The page of a two-copy delivery slip: two frames, each showing a new part per run, and
// the title and remarks line of each copy. The driver runs it once per page of the slip and
// sets CopyIndex to 0 before each run.
class TwoCopySheet : public PrintLayout {
public:
    using PartFactory = std::function<std::unique_ptr<PrintLayout>()>;

    TwoCopySheet(core::Context& ctx, PrintContext& print, const TwoCopySheetDesign& design,
                 PartFactory newPart);
    ~TwoCopySheet() override;

protected:
    void reportStart() override;
    void reportEnd() override;
    // The sheet's Detail, which the D620 stub adds its fields to.
    report::Section& detail();
    virtual void Detail_Format();

private:
    const TwoCopySheetDesign& m_design;
    PartFactory m_newPart;
    std::array<std::unique_ptr<PrintLayout>, 2> m_parts;
};

}  // namespace rivo::layouts
