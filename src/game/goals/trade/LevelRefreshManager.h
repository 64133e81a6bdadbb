#pragma once

#include "game/core/patterns/Singleton.h"

class PowerGateMeter;

// Places what comes and goes on the water of the home camp: the trade boat, or a power meter while the camp is too
// weak for it, and two drifting bottles that offer an ad.
class LevelRefreshManager : public Singleton<LevelRefreshManager> {
public:
    void OnStart() override;
    void Update() override;

    void SpawnBoat();
    void RemoveBoat();
    void HideBoatArrow();
    void SpawnBoatProgressMeter();
    void RefreshBoatProgressMeter();

    void SpawnBottle() { Spawn(m_bottles[0]); }
    void SpawnBottle_2() { Spawn(m_bottles[1]); }
    void HideBottle() { Hide(0); }
    void HideBottle_2() { Hide(1); }
    void HideBottleCB() { Discard(m_bottles[0].object); }
    void HideBottle_2CB() { Discard(m_bottles[1].object); }
    void HideBottleArrow() { Discard(m_bottles[0].arrow); }
    void HideBottle_2Arrow() { Discard(m_bottles[1].arrow); }

    // Runs both bottle checks on the next frame.
    static inline bool isForceResetTimer = false;
    Ref<SceneObject> BoatPoint;
    Ref<SceneObject> BottlePoint;
    Ref<SceneObject> BottlePoint2;
    Ref<SceneObject> spawnBoat;
    Ref<SceneObject> boatTweenArrow;

private:
    struct Bottle {
        std::string touchEvent;
        Ref<SceneObject> anchor;
        Ref<SceneObject> object;
        Ref<SceneObject> arrow;
        float secondsToCheck = 3;
        // Whether the bottle's tap area reaches up over its arrow.
        bool tapAreaOverArrow = false;
    };

    static void Discard(Ref<SceneObject>& object);
    Routine SetUpOnceLoaded();
    void Check(int index);
    void Spawn(Bottle& bottle);
    static void FitTapArea(Bottle& bottle);
    void Hide(int index);

    std::array<Bottle, 2> m_bottles;
    Ref<PowerGateMeter> BoatProgressMeter;
};
