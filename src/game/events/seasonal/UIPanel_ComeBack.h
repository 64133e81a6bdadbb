#pragma once

// TODO(seasonal-events): not built yet.

// The gift for coming back on the following days.
class UIPanel_ComeBack {
public:
    static bool CanShowToday() { return false; }
};
