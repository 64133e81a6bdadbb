#pragma once

// TODO(friends): not built yet.

// A player's public profile.
class ZoUserModel {
public:
    std::string CampName() const { return {}; }

    std::string Id;
    std::string ProfilePicUrl;
};
