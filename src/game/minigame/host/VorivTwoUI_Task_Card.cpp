/*
 * Builds a task card, fills it from a task and the board's controller, and plays the claim of that
 * task. Build makes the nodes and stores them in the card's fields, which SetCard relies on. The
 * claim button starts ClaimRoutine, which first completes the task and takes the needed items off
 * the map, then plays the flights and refreshes the board panel. Because the routine waits several
 * times, it looks the panel up again and tests the card after waits.
 * UIPanel_VorivTwo::isPlayingTaskTween stays true from the removal until the time for the card's
 * shrinking is over.
 */
#include "game/minigame/host/VorivTwoUI_Task_Card.h"

#include "game/core/patterns/SystemMonoEvent.h"
#include "game/hud/audio/AudioManager.h"
#include "game/minigame/engine/ExtensionTool.h"
#include "game/minigame/engine/VorivController.h"
#include "game/minigame/engine/VorivMapData.h"
#include "game/minigame/engine/VorivTwoSystem.h"
#include "game/minigame/host/AssetSystem.h"
#include "game/minigame/host/NewYearPassManager.h"
#include "game/minigame/host/UIPanel_VorivTwo.h"
#include "game/minigame/host/UIPanel_VorivTwo_ShowTip.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/VorivTwoTool.h"
#include "game/ui/framework/UIManager.h"

using namespace MiniGame::VorivTwo;

REGISTER_TEMPLATE(VorivTwoUI_Task_Card::kTemplate, VorivTwoUI_Task_Card::Build);

namespace {

constexpr float kNeedSize = 64;

// Shows `name` under `parent`, keeping the view when it already shows that name.
void ShowView(Ref<SceneObject>& view, std::string& shown, const std::string& name, Ref<SceneObject> parent,
              float size) {
    // The view is tested along with the name, so one that is gone is made again even for the same
    // name.
    if (view && shown == name)
        return;
    if (view)
        Destroy(view);
    view = AssetSystem::ShowIcon(name, parent, size);
    shown = name;
}

// Empty when the panel is not found. The claim calls this again after its waits instead of holding
// on to a panel that may have closed.
Ref<UIPanel_VorivTwo> CardBoard() {
    Ref<UIPanel_VorivTwo> board;
    UIManager::Instance()->TryGetUI("Vgui/UIPanel_VorivTwo", board);
    return board;
}

} // namespace

void VorivTwoUI_Task_NeedItem::SetNeedItem(const VorivMapData* mapData, const VorivRewardItem& item) {
    ShowView(m_view, m_viewName, item.name, root, kNeedSize);
    // Without a map the count is 0, so a need of 2 shows 0/2 and no check mark. A surplus is shown
    // as it is, such as 5/2.
    const int count = mapData ? mapData->GetPrefabCount(item.name) : 0;
    const bool enough = count >= item.num;
    greenBg->SetActive(enough);
    checkIcon->SetActive(enough);
    txt_Count->SetText(Format("{0}/{1}", count, item.num));
}

void VorivTwoUI_Task_NeedItem::OnItemBtnClick() {
    // The name is empty until SetNeedItem has shown an item, and there is no tip to open before
    // that.
    if (!m_viewName.empty())
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_VorivTwo_ShowTip>(m_viewName));
}

void VorivTwoUI_Task_Card::Build(Ref<SceneObject> root) {
    MakePanelRoot(root);
    const Ref<VorivTwoUI_Task_Card> card = root->AddComponent<VorivTwoUI_Task_Card>();
    const UiNode body = UiNode(root, card).Card("Card").AsRow().Padding(10, 8).Gap(8).Width(370);
    const UiNode needs = body.Row("Needs").Gap(4).Width(150);
    card->needRow = needs;
    // Three slots are made once here; SetCard shows as many as the task needs and hides the rest.
    for (int i = 0; i < 3; ++i) {
        const UiNode slot = needs.Box(Concat("Need", i + 1), kNeedSize, kNeedSize + 26);
        const Ref<VorivTwoUI_Task_NeedItem> need = slot.Object()->AddComponent<VorivTwoUI_Task_NeedItem>();
        need->greenBg = slot.Image("GreenBg", Picture("VorivTwoGlow"), kNeedSize).Tint(Theme::kGood).Alpha(0.5f);
        // The lambda holds this round's need by value, so each slot opens the tip of its own item.
        need->root = slot.Box("Root", kNeedSize, kNeedSize).OnClick([need] { need->OnItemBtnClick(); });
        need->checkIcon = slot.Image("Check", Picture("Icon_Check"), 34).Anchor(Side::TopRight, 0, 0);
        need->txt_Count = slot.Number("Count").FontSize(24).Anchor(Side::Bottom, 0, 0);
        card->needItems[i] = need;
    }
    const UiNode reward = body.Column("Reward").Gap(4).Width(96);
    card->StarRewardGO = reward.Row("Stars").Gap(2);
    UiNode(card->StarRewardGO).Image("Star", Picture("VorivTwoStar"), 36);
    card->txt_StarCount = UiNode(card->StarRewardGO).Number("StarCount").FontSize(26);
    card->ItemRewardGO = reward.Row("Item").Gap(2);
    card->ItemRoot = UiNode(card->ItemRewardGO).Box("ItemRoot", 48, 48);
    card->txt_RewardCount = UiNode(card->ItemRewardGO).Number("RewardCount").FontSize(24);
    const UiNode action = body.Box("Action", 100, 80);
    card->btn_claim = action.Button("Claim", "Dialogs/Messaging_Claim", [card] { card->Claim(); }).Scale(0.55f);
    card->btn_claim_grey = action.Button("ClaimGrey", "Dialogs/Messaging_Claim").Scale(0.55f).Hidden();
    card->btn_test = action.Box("Test", 1, 1).Hidden();
    card->mask = body.Box("Mask", 1, 1).Hidden();
}

void VorivTwoUI_Task_Card::SetCard(const Activity1Task& shown, VorivController* boardController) {
    task = shown;
    // Kept for the claim, which counts the map again through it. A null controller leaves the card
    // readable, with counts of 0 and no claim button.
    controller = boardController ? Ref<VorivController>(boardController) : Ref<VorivController>();
    txt_StarCount->SetText(Format("+{0}", task.totalRewardPoint));
    StarRewardGO->SetActive(true);
    const bool hasItem = !task.rewardItemList.empty();
    // Only the first reward item is shown. Both reads of front() stay inside this check, as the
    // list may be empty.
    if (hasItem) {
        ShowView(m_rewardView, m_rewardName, task.rewardItemList.front().name, ItemRoot, 48);
        txt_RewardCount->SetText(Format("x{0}", task.rewardItemList.front().num));
    }
    ItemRewardGO->SetActive(hasItem);
    const VorivMapData* mapData = controller ? controller->MapData.Get() : nullptr;
    for (size_t i = 0; i < needItems.size(); ++i) {
        // With two needs, slots 0 and 1 are filled and the third is hidden, so a card used again
        // shows nothing of its last task.
        const bool used = i < task.needItemList.size();
        needItems[i]->Object()->SetActive(used);
        if (used)
            needItems[i]->SetNeedItem(mapData, task.needItemList[i]);
    }
    // Reflects the map at this moment; a later change on the board shows on the button only after
    // another SetCard.
    btn_claim->SetActive(CanClaim());
    btn_claim_grey->SetActive(false);
}

void VorivTwoUI_Task_Card::SetMask(bool isShow) {
    mask->SetActive(isShow);
}

bool VorivTwoUI_Task_Card::CanClaim() const {
    const VorivMapData* mapData = controller ? controller->MapData.Get() : nullptr;
    // False without a map. With one, an empty need list counts as met, and a need of 2 is met by 3
    // on the board.
    return mapData && std::ranges::all_of(task.needItemList, [&](const VorivRewardItem& need) {
               return mapData->GetPrefabCount(need.name) >= need.num;
           });
}

void VorivTwoUI_Task_Card::Claim() {
    // Run by SystemMonoEvent and not by the card, because the routine still has refreshes to do
    // after the card is hidden.
    SystemMonoEvent::Instance()->StartRoutine(ClaimRoutine(Ref<VorivTwoUI_Task_Card>(this)));
}

Routine VorivTwoUI_Task_Card::ClaimRoutine(Ref<VorivTwoUI_Task_Card> card) {
    AudioManager::PlayAt(AudioClip("SFX_SelectObject1"), Vec3{}, 1);
    // Tested again at the tap, since the button shows the state of the last SetCard. A pass also
    // means that the controller and its MapData are there, which the dereferences below need.
    if (!card || !card->CanClaim())
        co_return;
    const auto part = VorivTwoActivity::Instance()->activityPart1;
    bool finishLevel = false;
    const Ref<VorivController> controller = card->controller;
    // The claim stands or falls here: on a refusal this routine has taken nothing off the map and
    // has not touched the tween flag. On success finishLevel picks the ending below.
    if (!part || !part->CompleteTask(card->task.id, controller ? &*controller : nullptr, finishLevel))
        co_return;
    // No exit lies between this line and the reset below; a co_return added in between would leave
    // the flag true.
    UIPanel_VorivTwo::isPlayingTaskTween = true;
    // The items leave the map before anything is animated, and the returned names and positions
    // only feed the flight.
    const auto removed = controller->MapData->RemoveDateFromMap(&*controller, &card->task.needItemList, true);
    const Ref<SceneObject> top = UIManager::Instance()->vgui_Top_Tran;
    if (removed && !removed->empty()) {
        const Vec3 target = card->Object()->Position();
        for (const auto& [name, position] : *removed) {
            const Ref<SceneObject> view = AssetSystem::ShowIcon(name, top, 90);
            view->SetPosition(position);
            const Vec2 p1(position.x, position.y);
            const Vec2 p3(target.x, target.y);
            // The control point takes the middle x and the start's y, so the view sets off level
            // and then bends towards the card: from (0, 0) to (4, 6) it is (2, 0).
            const Vec2 p2((p1.x + p3.x) / 2, p1.y);
            Tweens::Value(view, 0, 1, 0.5f, [view, p1, p2, p3, z = target.z](float t) {
                const Vec2 at = DoAnimTools::Bezier(p1, p2, p3, t);
                view->SetPosition({at.x, at.y, z});
            }).OnComplete([view] { Destroy(view); });
        }
        // The burst comes at 0.4 s, just before the 0.5 s flights end.
        co_await RealSeconds(0.4f);
        if (card && VorivTwoSystem::AssetSystem) {
            const Ref<SceneObject> boom = VorivTwoSystem::AssetSystem->Instantiate("Effect_Boom_Big", top);
            boom->SetAsLastSibling();
            boom->SetPosition(card->btn_claim->Position());
            // A timer removes the burst after 2 s, whatever the routine is doing by then; the test
            // covers a burst that is already gone.
            TimerSystem::Instance()->AddTimer(TimerSystem::UtcNow().AddSeconds(2), [boom] {
                if (boom)
                    Destroy(boom);
            });
        }
        co_await RealSeconds(0.8f);
    }
    // Without the panel or the card, the stars and their waits are skipped, but the ending below
    // still runs.
    if (const Ref<UIPanel_VorivTwo> board = CardBoard(); board && card) {
        VorivTwoTool::CreateVorivTwoItemFlyingEffect("VorivTwoStar", 4, top, card->Object()->Position(),
                                                     board->LevelTextPosition());
        co_await RealSeconds(0.5f);
        if (const Ref<UIPanel_VorivTwo> still = CardBoard())
            still->RefreshTaskLevel();
        // A finished level is held for 2 s instead of 0.5 s, and a true result from
        // RefreshOpenBoxLimitGrid adds one more second.
        co_await RealSeconds(finishLevel ? 2.0f : 0.5f);
        if (controller && controller->RefreshOpenBoxLimitGrid())
            co_await RealSeconds(1.0f);
    }
    if (card) {
        Tweens::ScaleTo(card->Object(), 0, 0.3f).SetEase(Ease::OutQuad).OnComplete([card] {
            // The card may be destroyed during the 0.3 s shrink, so it is tested before it is
            // touched.
            if (!card)
                return;
            Tweens::Stop(card->Object());
            card->Object()->SetLocalScale(Vec3::One() * 0);
            card->Object()->SetActive(false);
        });
    }
    co_await RealSeconds(0.3f);
    // Cleared after the shrink's 0.3 s and before RefreshTask, whether or not the card is still
    // there.
    UIPanel_VorivTwo::isPlayingTaskTween = false;
    // An unfinished level ends with the refresh alone; only a finished one goes on to the pass.
    if (!finishLevel) {
        if (const Ref<UIPanel_VorivTwo> board = CardBoard())
            board->RefreshTask(true);
        co_return;
    }
    if (const Ref<UIPanel_VorivTwo> board = CardBoard())
        board->RefreshTask(false);
    const int finished = part->TaskFinishedLevel();
    // The level is copied into the callback, so the test for 7 uses the value read here even if
    // the callback runs later.
    NewYearPassManager::Instance()->Receive(finished, [finished] {
        if (finished == 7)
            UIManager::Instance()->ShowUI(
                MakeShared<UIPanelDataBase>("Vgui/UIPanel_VorivTwo_DoubleEnergyTip", UIShowLayer::Vgui_PopUp));
    });
}
