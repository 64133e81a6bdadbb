#pragma once

// Lets the features that count merges and the kinds on the board hear them: the achievements, the gift packs, the
// guide and the competition.
namespace MergeListeners {
void Install();
} // namespace MergeListeners
