#pragma once

// TODO(friends): not built yet.

// The editor of the camp's profile.
class Component_Kivo_EditCampProfile : public Component {
public:
    static int GetCampScore() { return 0; }
};
