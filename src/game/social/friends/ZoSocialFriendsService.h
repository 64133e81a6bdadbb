#pragma once

// TODO(camp-visits): not built yet.

// Visits to friends' camps.
class ZoSocialFriendsService {
public:
    static void SendVisitCampRequest(const std::string& /*userId*/) {}
};
