#pragma once

#include <QString>

namespace rivo::core {
class Context;
}
namespace rivo::layouts {
struct PrintContext;
}
namespace rivo::report {
class PrintTarget;
}

namespace rivo::analysis {

// The print drivers of the four analysis lists: each writes its fields of ListPrintHeader
// (the boxes' texts as shown; fields it does not write keep earlier prints' values), lays a
// new layout out and previews it or prints it through the printer dialog. False when the
// dialog was cancelled or the layout could not be run; the screen goes on either way.
class AnalysisPrint {
public:
    struct Texts {
        QString from;
        QString to;
        QString total;
        QString customer;
    };
    static bool Prn顧客順位(core::Context& ctx, layouts::PrintContext& print,
                            report::PrintTarget& target, const Texts& texts, bool preview);
    static bool Prn商品順位(core::Context& ctx, layouts::PrintContext& print,
                            report::PrintTarget& target, const Texts& texts, bool preview);
    static bool Prn売上日計(core::Context& ctx, layouts::PrintContext& print,
                            report::PrintTarget& target, const Texts& texts, bool preview);
    static bool Prn売上月計(core::Context& ctx, layouts::PrintContext& print,
                            report::PrintTarget& target, const Texts& texts, bool preview);
};

}  // namespace rivo::analysis
