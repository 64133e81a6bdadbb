#pragma once

// Reports play time to the analytics, and can poll the support service for a reply to the player.
class SDKHelper : public Component {
public:
    // Takes whether the poll succeeded, whether there is a new message, and that message.
    using ReplyHandler = Action<bool, bool, const std::string&>;

    static inline Action<int> OnEngagementTime;

    static void Init();
    static Ref<SDKHelper> Instance();

    // Reports the whole seconds since the last report, once there are at least five.
    void TrackEngagementTime();

    static void HelpEngagement(const std::string& projectId, const std::string& uid, const std::string& userInfoJson,
                               ReplyHandler callBack);
    static void StopCheckHelpEngagementCoroutine() { checkHelpEngagementCoroutine.Stop(); }
    // The seconds until the next poll; a negative `lastInterval` starts afresh.
    static int GetSACheckInterval(int lastInterval);
    static int GetSAMax(const std::vector<int>& table);
    // Where the poll asks; a build setting by default.
    static std::string& SupportEndpoint();

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    static Routine PollForReplies(std::string projectId, std::string uid, ReplyHandler callBack);

    static constexpr int Iteration = 2;
    static inline const std::vector<int> CheckInterval = {10, 30, 60};
    static inline Ref<SDKHelper> _instance;
    static inline RoutineHandle checkHelpEngagementCoroutine;
    static inline int checkTimes = -1;
    static inline int noSolutionTimes = 0;

    float lastSavePlayGameTime = 0;
};
