#pragma once

#include "game/core/data/CurrencyID.h"

class PosedObject;

NAMED_ENUM(TextTypeID, Text = 0, LocKey = 1)
NAMED_ENUM(InfoTextColorID, Blue = 0, Green = 1, Red = 2, White = 3)
NAMED_ENUM(TextAppearLocationID, OverlapObject = 0, Left = 1, Right = 2, Above = 3, Below = 4)

// A short text that grows, rises from the board and vanishes after two seconds.
class FloatingText : public Component {
public:
    // What the texts keep clear of and fly to, which the features answer at start-up: the signs over the fogs, in
    // world units, and the bar of the event's currency. Until they have, there are no signs and no bar.
    static inline std::function<std::vector<Rect>()> FogSigns;
    static inline std::function<Ref<SceneObject>()> EventCurrencyBar;

    static Ref<FloatingText> CreateOverheadSpeech(const std::string& text, const std::string& prefabName, Vec3 position,
                                                  Ref<SceneObject> attachTo);
    static Ref<FloatingText> CreateChainText(const std::string& textLocKey, int chainCount, Vec3 position);
    static Ref<FloatingText> CreateCelebrationText(Vec3 position);
    static void CreateDragonPowerUp(Ref<PosedObject> owner, int amount);
    static void CreateDragonPowerUpAtLocation(Vec3 position, int amount);
    static Ref<FloatingText> CreateEventCurrencyAtLocation(Vec3 position, int amount);
    static Ref<FloatingText> CreateCurrencyFloatingText(const std::string& text, CurrencyID currencyID, Vec3 position,
                                                        int itemLevelForScale = 1);
    static Ref<FloatingText> CreateBonusPointsText(const std::string& text, int points, const std::string& prefabName,
                                                   Vec3 position, int pointsItemLevel = 1);
    static Ref<FloatingText> CreateObjectMatchedPointsText(int points, const std::string& prefabName,
                                                           Ref<PosedObject> overObject);
    static Ref<FloatingText> CreateDeathHealedPointsText(int points, const std::string& prefabName, Vec3 position);
    static Ref<FloatingText> CreateInfoText(const std::string& text, InfoTextColorID color, Ref<PosedObject> showOver,
                                            TextAppearLocationID location = TextAppearLocationID::Above);
    static Ref<FloatingText> CreateInfoText(const std::string& text, InfoTextColorID color, Ref<PosedObject> showOver,
                                            bool parentToObject, bool moveX, bool moveY, bool rotate,
                                            TextAppearLocationID location);
    // Keeps the points of merges from showing for that long.
    static void MuteFor(float seconds);
    // What the texts that float over the board take of it while they show, in world units, from where each starts to
    // where it comes to rest, with its sideways drift; those that fly off to the interface or ride on it are not among
    // them.
    static std::vector<Rect> RisingOverTheBoard();

    void Init(float riseYDistance, float randomXMovement, float rotationRandomDegrees, float growToScale);
    void Update() override;
    void StopAndResetParams();
    bool Done() const { return !m_lifetime || *m_lifetime <= 0; }

    Ref<FloatingText> FlyToPosition(Vec2 worldTarget, float seconds);
    Ref<FloatingText> OverUI(Ref<Widget> widget);
    Ref<FloatingText> Reparent(Ref<SceneObject> parent);
    Ref<FloatingText> AddCompleteCallback(Action<> callback);
    // An owner that reuses its text gives this; it then runs in place of the destruction.
    void AddCustonmDestroyFunc(Action<> destroy) { _customDestroyFunc = std::move(destroy); }

    Action<> _callback;
    Action<> _customDestroyFunc;

private:
    struct Motion {
        float rise;
        float randomX;
        float tiltDegrees;
        float growToScale;
    };

    static Ref<FloatingText> Create(const std::string& text, TextTypeID type, const std::string& prefabName,
                                    Vec3 position, Motion motion);
    static Ref<FloatingText> Launch(Ref<SceneObject> object, Motion motion);
    void End();

    static inline double _muteUntil = 0;
    std::optional<float> m_lifetime;
    std::optional<Rect> m_takes;
    bool m_startedToMoveToPosition = false;
    bool m_startedScaleOut = false;
    bool m_initialized = false;
    Vec2 _targetPosition;
    float _additionalTravelTime = 0;
};
