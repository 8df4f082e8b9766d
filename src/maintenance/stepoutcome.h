#pragma once

namespace rivo::maintenance {

// How one step of the maintenance screen ended.
enum class [[nodiscard]] StepOutcome{
    Done,      // written and committed; the completion message was shown
    Refused,   // a check refused the input (reported); nothing was asked or changed
    Declined,  // the operator answered No; nothing changed
    Failed,    // rolled back and reported; the data is as it was
};

}  // namespace rivo::maintenance
