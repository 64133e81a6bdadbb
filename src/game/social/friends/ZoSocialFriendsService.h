#pragma once

// Visits to friends' camps: the request "social-visit_camp" and the reply that starts the camp scene.
class ZoSocialFriendsService {
public:
    static void SendVisitCampRequest(const std::string& userId);
    // The reply's JSON text; nothing happens unless it holds a camp that this build can show.
    static void OnResponseVisitCamp(const std::string& reply);
    static void RegisterRoutes();
};
