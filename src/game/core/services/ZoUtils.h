#pragma once

// Samples the frame rate twice a second.
class FPSCounterMB : public Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    const std::string& FramePerSecond() const { return sFPS; }

    int nbDecimal = 1;
    float frequency = 0.5f; // seconds between samples

private:
    Routine Sample();

    float accum = 0;
    int frames = 0;
    std::string sFPS;
};

// Small application-wide helpers.
class ZoUtils {
public:
    static constexpr char k_dragonNameBaseLocKey[] = "DragonName/Name_";
    static constexpr int k_maxDragonNameIndex = 277;

    static void CreateFPSCounter();
    static std::string GetFramesPerSecond();
    // Compares dotted versions; an empty text stands for the running version. Throws on anything else.
    static int CompareAppVersions(const std::string& a = "", const std::string& b = "");
    static std::string GenerateRandomPlayerName();
    static void ShowGemsAwardedPopup(int gemAmount, int coinAmount = 0, int stoneAmount = 0, bool is30DayOffer = false);
    // Whether the player holds the classic daily gem pass, which the pass gives as the program starts. Without it the
    // player holds none.
    static void SetDailyPassHeld(bool (*held)()) { s_dailyPassHeld = held; }

private:
    static inline Ref<FPSCounterMB> s_fpsCounter;
    static inline bool (*s_dailyPassHeld)() = nullptr;
};
