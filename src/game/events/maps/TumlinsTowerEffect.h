#pragma once

// TODO(tower): not built yet.

// The tower as it stands in the camp.
class TumlinsTowerEffect : public Component {
public:
    void ShowLockOrUnlock(bool) {}
};
