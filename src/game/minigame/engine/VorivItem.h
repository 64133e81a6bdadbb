#pragma once

#include "game/minigame/engine/VorivMapConfig.h"

namespace MiniGame::VorivTwo {

class VorivController;

NAMED_ENUM(VorivItemTweenType, CreateByFlying = 0, CreateByScale = 1, Select = 2, Flying = 3, ChargeTween = 4,
           BoxJump = 5, CanVorivTween = 6, OpenPack = 7, BubbleFloat = 8, BoxExpand = 9, FlyingFromStore = 10,
           SwallowGO = 11)

struct ItemTweenSequence {
    TweenHandle sequence;
};

// The view of one board cell.
class VorivGrid : public Component {
public:
    Shared<VorivGridData> gridData;
    VorivGridPos gridPos;

    void SetGridData(Shared<VorivGridData> data) {
        gridData = std::move(data);
        gridPos = gridData ? gridData->gridPos : VorivGridPos{};
    }
    void SetAlpha(float a);
    void SetSprite(const Picture& sprite);
};

// The view of one item on the board: its picture with state badges, its timers, its taps and drags, and its
// animations. Its state is the record's; every decision is the controller's.
class VorivItem : public Component {
public:
    Ref<SceneObject> itemRoot;
    Ref<SceneObject> mainSpriteGO;
    Ref<VorivController> CurrentController;
    Shared<VorivItemData> ItemData;
    bool IsBoxJump = false;
    bool IsCanMove = true;
    // Cleared while the view flies; the drop rules treat such a view as busy.
    bool interactable = true;
    OrderedMap<VorivItemTweenType, ItemTweenSequence> sequenceDict;
    bool showTaskFinishCheck = false;
    bool showingBorkeEffect = false;
    float countDownTimer = 0;
    float countDownTimer2 = 0;
    // The cell of the item being dragged; (0, 0) while none is. Only one item is dragged at a time.
    static inline VorivGridPos CurDraggingPos;

    virtual Vec3 DefaultLocalScale() const { return {1, 1, 1}; }
    virtual Vec3 DefaultStoreScale() const { return {1, 1, 1}; }
    // A tutorial's view answers true to take a tap or a drag for itself; the board's own views never do.
    virtual bool InTutor_OnClick() { return false; }
    virtual bool InTutor_OnDrag() { return false; }

    void InitItem(Ref<VorivController> controller, Shared<VorivItemData> data);
    void RefreshAllStates();
    void RefreshChargeAndClockState();
    void RefreshSwallowIcon();
    void RefreshTaskCheckIcon();
    void RefreshDoubleEnergyIcon();
    void RefreshMaxLevelIcon();
    void ReturnToSelfGridPos(bool showSelect);
    std::string GetSwallowPrefabName() const;
    void BeforeUnspawn();
    void SetItemSibling(int index) { Object()->SetSiblingIndex(index); }
    void SetItemSibling(const std::string& s);
    int GetItemSiblingIndexByPos() const { return ItemData ? ItemData->GridPos.x + 7 * ItemData->GridPos.y - 8 : 0; }
    bool IsTaskItem() const { return showTaskFinishCheck; }
    std::vector<Shared<VorivItemData>> aroundItemData() const;

    // Animations.
    void PlayTween_CreateByFly(Vec3 targetWorldPos, bool deafaultJump);
    void PlayTween_CreateByScale();
    void PlayTween_Selected();
    void PlayTween_Flying(Vec3 targetWorldPos, Action<> completeCB, float durationScale);
    void PlayTween_FlyToOriginPos();
    void PlayTween_FlyingFromStore(Vec3 startPos, Vec3 endPos, Action<> completeCB);
    void PlayTween_BoxJump();
    void KillPlayTween_BoxJump();
    void PlayTween_CanVoriv();
    void KillPlayTween_CanVoriv();
    void PlayTween_BoxExpand(float delay);
    void PlayTween_BeSwallow();
    void ShowLockedOpenEffect(bool unspawnInFinish);
    void ShowItemDeadEffect();
    void ShowBoxBrokeEffect();
    void ShowBubbleBrokeEffect(bool unspawnInFinish);
    void PlayClearCDEffect();
    void RefreshBagToMapEffet();
    void PlayTween_Devour();
    void StopPlayAllTween();
    // The flight's length: a distance of 160 units takes 0.08 s, and no flight is shorter than 0.2 s.
    static float FlightSeconds(float distance, float durationScale);

    void Update() override;
    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDrag(Vec2 pixels) override;
    void OnDestroy() override;

private:
    TweenHandle StartKind(VorivItemTweenType kind, bool completeOld);
    // The end of a flight: the item goes back among the board's items at `position` and takes touches again.
    Action<> Landing(Vec3 position, Action<> completeCB);
    Ref<SceneObject> Badge(Ref<SceneObject>& badge, const std::string& templateName, std::optional<Vec3> position,
                           bool first = false);
    void ShowBadge(Ref<SceneObject>& badge, bool show);
    const char* BranchSuffix() const;
    float CellScale() const;
    void FitToCell(const Ref<SceneObject>& badge) const;
    void ShowCharge(bool show, bool energySync);
    void ShowClock(DateTime date, int period);
    void RefreshBoxState();
    void RefreshSpinParticle();
    void RefreshBubbleState();
    void CheckBooster();
    void TryAutoSpawn();
    void ReturnSelf();
    void BeginDrag();
    void DragTo(Vec3 world);
    void EndDrag();
    Vec3 PointerWorld() const;
    bool NearStore(Vec3 world) const;
    Routine LockedOpen(bool unspawnInFinish);
    Routine DeadEffect();
    Routine BubbleBroke(bool unspawnInFinish);
    Routine FirstRefresh();

    Ref<Label> _BoxUnlockLimitText;
    Ref<SceneObject> _LockedWidget, _BoxWidget, _TaskFinishIconBg, _ChargeOverWidget, _ClockWidget, _needEnergyGO,
        _SpinParticle, saveMaxLevelTag, _SwallowGO, _doubleEnergyGO;
    Ref<SceneObject> _ItemDeadEffect, _BoxBrokeEffect, _BubbleBrokeEffect, fromBagToMapEffect, devour;
    std::string _boxKey;
    std::string _lastSwallowPrefab;
    TweenHandle _swallowPulse;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_dragged = false;
};

// One wanted item of a swallower: its picture and a done mark.
class SwallowItem : public Component {
public:
    Ref<SceneObject> _itemTrans;
    Ref<SceneObject> _itemComplete;
    bool hasStart = false;
    Shared<VorivItemData> ItemData;
    std::string _prefabName;
    Ref<SceneObject> _itemObj;

    void OnStart() override;
    void InitWithData(Shared<VorivItemData> data, const std::string& name);

private:
    void Show();
};

} // namespace MiniGame::VorivTwo
