#pragma once

#include <QString>
#include <optional>

namespace rivo::slip {

// Where the previous- and next-number buttons beside the slip number go.
struct SlipNumberStep {
    QString number;  // the new text of the slip-number box
    bool read;       // whether the slip under it is read back
};

// nullopt when the box is empty. At 1 or below the box shows "1" and nothing is read.
std::optional<SlipNumberStep> PreviousSlipNumber(const QString& current);
// nullopt when the box is empty; no upper bound.
std::optional<SlipNumberStep> NextSlipNumber(const QString& current);

}  // namespace rivo::slip
