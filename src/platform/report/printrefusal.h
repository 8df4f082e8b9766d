#pragma once

namespace rivo::report {

// What the print system said of a refused job, so the operator can be told it in words of
// their own; its own words follow for whoever looks after the printers.
enum class PrintRefusal {
    Other,          // refused for a reason the print system names only in its own words
    NotAccepting,   // the queue is set to refuse jobs (cupsreject)
    NotFound,       // no such queue (deleted or renamed)
    NotAllowed,     // this user may not print there
    Quota,          // the user's quota on the queue is used up
    NoPrintSystem,  // the print system itself does not answer
};

}  // namespace rivo::report
