/*
 * Shows one task of the mini-game as a card with its rewards and needed items, and plays the whole
 * claim when its button is pressed. SetCard copies the task and keeps the controller, whose map
 * supplies the counts and decides whether the claim button shows. The claim completes the task
 * first, then takes the items off the map, and only then runs the animations. These are timed by
 * waits in one long routine, during which the card or the board may vanish, so both are tested
 * again after waits. A static flag on the board's panel is up for the length of that sequence.
 */
#include "game/minigame/host/panels/VorivTwoUI_Task_Card.h"

#include "game/core/patterns/SystemMonoEvent.h"
#include "game/minigame/engine/ExtensionTool.h"
#include "game/minigame/engine/VorivController.h"
#include "game/minigame/engine/VorivEffects.h"
#include "game/minigame/engine/VorivMapData.h"
#include "game/minigame/engine/VorivTwoSystem.h"
#include "game/minigame/host/AssetSystem.h"
#include "game/minigame/host/NewYearPassManager.h"
#include "game/minigame/host/UIPanelData_VorivTwo_ShowTip.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/VorivTwoTool.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/framework/UIManager.h"

using namespace MiniGame::VorivTwo;

REGISTER_TEMPLATE(VorivTwoUI_Task_Card::kTemplate, VorivTwoUI_Task_Card::Build);

namespace {

constexpr const char* kBoom = "Effect_Boom_Big";
constexpr int kPooledBooms = 2;
// Claimed items fly this wide, and so many of a name wait in the pool for the next claim.
constexpr float kFlyingSize = 90;
constexpr int kPooledFlights = 3;
constexpr float kNeedSize = 72;
// Three slots of 72 + 8 = 80 with two gaps of 6 make 252, within the card's width of 360.
constexpr float kNeedGap = 6;
constexpr float kCardWidth = 360;
constexpr float kCardHeight = 300;
// Where the stars stand: in the middle, or left of the item reward when there is one.
constexpr Vec2 kStarsAlone{0, 122};
constexpr Vec2 kStarsBesideItem{-56, 122};
constexpr Vec2 kItemReward{56, 122};
constexpr float kNeedsY = 12;
constexpr float kActionY = -104;
// Fewer than three needed items stand centred in a row of this width; three make the row as wide as they are.
constexpr float kCenteredNeedsWidth = 238.17f;

// Shows `name` under `parent`, keeping the view when it already shows that name.
void ShowView(Ref<SceneObject>& view, std::string& shown, const std::string& name, Ref<SceneObject> parent,
              float size) {
    // The name alone is not enough: a view that is gone must be made again even if its name still
    // matches.
    if (view && shown == name)
        return;
    if (view)
        Destroy(view);
    view = AssetSystem::ShowIcon(name, parent, size);
    shown = name;
}

} // namespace

void VorivTwoUI_Task_NeedItem::SetNeedItem(const VorivMapData* mapData, const VorivRewardItem& item) {
    ShowView(m_view, m_viewName, item.name, root, kNeedSize);
    // Without a map the count is 0, so a need of 3 reads "0/3" and gets neither the green ground
    // nor the check.
    const int count = mapData ? mapData->GetPrefabCount(item.name) : 0;
    const bool enough = count >= item.num;
    greenBg->SetActive(enough);
    checkIcon->SetActive(enough);
    txt_Count->SetText(Format("{0}/{1}", count, item.num));
    const Ref<Button> question = btn_Question->GetComponent<Button>();
    // SetNeedItem runs again on the same slot; without clearing, handlers would pile up and one
    // click would open the tip several times.
    question->onClick.Clear();
    question->onClick.Add(this, [this] { OnItemBtnClick(); });
}

void VorivTwoUI_Task_NeedItem::OnItemBtnClick() {
    // The name is read at the click, so the tip fits the item shown then, not the one shown when
    // the handler was added.
    if (!m_viewName.empty())
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_VorivTwo_ShowTip>(m_viewName));
}

void VorivTwoUI_Task_Card::Build(Ref<SceneObject> root) {
    MakePanelRoot(root);
    const Ref<VorivTwoUI_Task_Card> card = root->AddComponent<VorivTwoUI_Task_Card>();
    const UiNode body = UiNode(root, card).Card("Card").Size(kCardWidth, kCardHeight);
    card->StarRewardGO = body.Row("Stars").Gap(2).At(kStarsAlone.x, kStarsAlone.y);
    UiNode(card->StarRewardGO).Image("Star", Picture("VorivTwoStar"), 44);
    card->txt_StarCount = UiNode(card->StarRewardGO).Number("StarCount").FontSize(30);
    card->ItemRewardGO = body.Row("Item").Gap(2).At(kItemReward.x, kItemReward.y);
    card->ItemRoot = UiNode(card->ItemRewardGO).Box("ItemRoot", 52, 52);
    card->txt_RewardCount = UiNode(card->ItemRewardGO).Number("RewardCount").FontSize(26);
    const UiNode needs = body.Row("Needs").Gap(kNeedGap).Height(kNeedSize + 40).At(0, kNeedsY);
    card->layoutGroupRectTran = Ref<Widget>(needs);
    // Makes the slots that SetCard and LayOutNeeds later walk by the size of `needItems`; each
    // `root` stays empty until SetNeedItem puts a picture in it.
    for (int i = 0; i < 3; ++i) {
        const UiNode slot = needs.Box(Concat("Need", i + 1), kNeedSize + 8, kNeedSize + 40);
        const Ref<VorivTwoUI_Task_NeedItem> need = slot.Object()->AddComponent<VorivTwoUI_Task_NeedItem>();
        need->greenBg =
            slot.Image("GreenBg", Picture("VorivTwoGlow"), kNeedSize + 8).Tint(Theme::kGood).Alpha(0.5f).At(0, 14);
        need->root = slot.Box("Root", kNeedSize, kNeedSize).At(0, 14);
        need->checkIcon = slot.Image("Check", Picture("Icon_Check"), 32).At(kNeedSize / 2 - 8, -kNeedSize / 2 + 22);
        need->btn_Question =
            slot.IconButton("Question", Picture("Question_Mark"), {}, 34).At(kNeedSize / 2 - 4, kNeedSize / 2 + 10);
        need->txt_Count = slot.Number("Count").FontSize(26).Anchor(Side::Bottom, 0, 0);
        card->needItems[i] = need;
    }
    const UiNode action = body.Box("Action", 200, 80).At(0, kActionY);
    card->btn_claim = action.Button("Claim", "Dialogs/Messaging_Claim", [card] { card->Claim(); }).Scale(0.6f);
    card->btn_claim_grey = action.Button("ClaimGrey", "Dialogs/Messaging_Claim").Scale(0.6f).Hidden();
    card->btn_claim_grey->GetComponent<Widget>()->SetGrey(true);
    card->btn_test = action.Box("Test", 1, 1).Hidden();
    // Added last and as large as the card, so that while shown it keeps the pointer from the
    // buttons beneath.
    card->mask = body.Box("Mask", kCardWidth, kCardHeight).At(0, 0).BlockPointer().Hidden();
}

// Can be called again for another task: each part is set or hidden anew, and the picture views are
// reused where the name is unchanged. Without a controller the counts read 0 and the claim button
// stays hidden.
void VorivTwoUI_Task_Card::SetCard(const Activity1Task& shown, VorivController* boardController) {
    task = shown;
    controller = boardController ? Ref<VorivController>(boardController) : Ref<VorivController>();
    txt_StarCount->SetText(Format("+{0}", task.totalRewardPoint));
    StarRewardGO->SetActive(true);
    const bool hasItem = !task.rewardItemList.empty();
    const Vec2 stars = hasItem ? kStarsBesideItem : kStarsAlone;
    StarRewardGO->SetLocalPosition({stars.x, stars.y, 0});
    if (hasItem) {
        // The card has room for one item reward, so only the first of the list is shown.
        ShowView(m_rewardView, m_rewardName, task.rewardItemList.front().name, ItemRoot, 52);
        txt_RewardCount->SetText(Format("x{0}", task.rewardItemList.front().num));
    }
    ItemRewardGO->SetActive(hasItem);
    const VorivMapData* mapData = controller ? controller->MapData.Get() : nullptr;
    for (size_t i = 0; i < needItems.size(); ++i) {
        // A task with two needs uses slots 0 and 1 and hides slot 2. Needs past the last slot are
        // not shown, though CanClaim still counts them.
        const bool used = i < task.needItemList.size();
        needItems[i]->Object()->SetActive(used);
        if (used)
            needItems[i]->SetNeedItem(mapData, task.needItemList[i]);
    }
    if (task.needItemList.size() == 1)
        needItems[0]->Object()->SetLocalPosition({});
    LayOutNeeds(task.needItemList.size());
    btn_claim->SetActive(CanClaim());
    btn_claim_grey->SetActive(false);
}

void VorivTwoUI_Task_Card::LayOutNeeds(size_t count) {
    if (count >= needItems.size()) {
        sizeFitter() = Sizing::Fit;
        layoutGroup().along = Flow::Align::Start;
        return;
    }
    layoutGroup().along = Flow::Align::Center;
    // Two slots take 80 + 6 + 80 = 166, so a row of this width has about 36 free on each side.
    layoutGroupRectTran->SetWidth(kCenteredNeedsWidth);
}

void VorivTwoUI_Task_Card::SetMask(bool isShow) {
    mask->SetActive(isShow);
}

// Each need must be met by the map's count: holding 2 of 3 fails. With a map, a task without needs
// passes; without a map nothing does.
bool VorivTwoUI_Task_Card::CanClaim() const {
    const VorivMapData* mapData = controller ? controller->MapData.Get() : nullptr;
    return mapData && std::ranges::all_of(task.needItemList, [&](const VorivRewardItem& need) {
               return mapData->GetPrefabCount(need.name) >= need.num;
           });
}

void VorivTwoUI_Task_Card::Claim() {
    // The routine belongs to the event object and not to the card, since it deactivates the card
    // and still has work to do afterwards.
    SystemMonoEvent::Instance()->StartRoutine(ClaimRoutine(Ref<VorivTwoUI_Task_Card>(this)));
}

Routine VorivTwoUI_Task_Card::ClaimRoutine(Ref<VorivTwoUI_Task_Card> card) {
    AudioManager::PlayAt(AudioClip("SFX_SelectObject1"), Vec3{}, 1);
    // Tested again at the click, because the map may have changed since SetCard last decided on
    // the button.
    if (!card || !card->CanClaim())
        co_return;
    const auto part = VorivTwoActivity::Instance()->activityPart1;
    bool finishLevel = false;
    const Ref<VorivController> controller = card->controller;
    // Nothing has been taken from the map yet, so a refusal here leaves the board untouched. On
    // success `finishLevel` chooses the longer wait and the refresh at the end.
    if (!part || !part->CompleteTask(card->task.id, controller ? &*controller : nullptr, finishLevel))
        co_return;
    // Raised after the last early exit, so each path from here reaches the line that lowers it.
    // With items removed, board and card present and no boxes opened, that takes 0.4 + 0.8 + 0.5 +
    // 0.5 + 0.3 = 2.5 seconds, or 4 when a level is finished.
    UIPanel_VorivTwo::isPlayingTaskTween = true;
    // The controller cannot be null here: CanClaim passed only because it supplied a map, and the
    // routine has not waited since.
    const auto removed = controller->MapData->RemoveDateFromMap(&*controller, &card->task.needItemList, true);
    const Ref<SceneObject> top = UIManager::Instance()->vgui_Top_Tran;
    // This raw pointer serves only the loop below, before the first wait; later steps ask for the
    // asset system again, as it may be gone by then.
    AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get();
    if (removed && !removed->empty()) {
        const Vec3 target = card->Object()->Position();
        for (const auto& [name, position] : *removed) {
            // A flying item is a pooled view of its name; one that cannot be had flies nothing.
            const Ref<SceneObject> view = pools ? pools->SpawnUI(name, top) : Ref<SceneObject>();
            if (!view)
                continue;
            if (const Ref<Widget> face = view->GetComponent<Widget>())
                face->SetSize({kFlyingSize, kFlyingSize});
            view->SetPosition(position);
            const Vec2 p1(position.x, position.y);
            const Vec2 p3(target.x, target.y);
            // The middle point lies halfway across at the starting height: from (0, 0) to (200,
            // 300) it is (100, 0), so the item sets off sideways and then bends towards the card.
            const Vec2 p2((p1.x + p3.x) / 2, p1.y);
            Tweens::Value(view, 0, 1, 0.5f, [view, p1, p2, p3, z = target.z](float t) {
                const Vec2 at = DoAnimTools::Bezier(p1, p2, p3, t);
                view->SetPosition({at.x, at.y, z});
            }).OnComplete([view, name] {
                // The asset system can go away during the flight; the view then has no pool to
                // return to and is destroyed.
                if (VorivTwoSystem::AssetSystem)
                    VorivTwoSystem::AssetSystem->UnspawnUI(name, view, kPooledFlights);
                else
                    Destroy(view);
            });
        }
        // The flights last 0.5 seconds, so the burst starts 0.1 seconds before the items land.
        co_await RealSeconds(0.4f);
        if (card && VorivTwoSystem::AssetSystem) {
            const Ref<SceneObject> boom = VorivTwoSystem::AssetSystem->SpawnUI(kBoom, top);
            if (boom) {
                boom->SetAsLastSibling();
                boom->SetPosition(card->btn_claim->Position());
                VorivEffects::Play(boom);
                // The burst goes back to its pool by a timer of its own, since the routine moves
                // on after 0.8 seconds.
                TimerSystem::Instance()->AddTimer(TimerSystem::UtcNow().AddSeconds(2), [boom] {
                    if (boom && VorivTwoSystem::AssetSystem)
                        VorivTwoSystem::AssetSystem->UnspawnUI(kBoom, boom, kPooledBooms);
                });
            }
        }
        co_await RealSeconds(0.8f);
    }
    // With the board closed or the card gone, the star flight and its waits are skipped, but the
    // refreshes below still run.
    if (const Ref<UIPanel_VorivTwo> board = UIPanel_VorivTwo::Shown(); board && card) {
        VorivTwoTool::CreateVorivTwoItemFlyingEffect("VorivTwoStar", 4, top, card->Object()->Position(),
                                                     board->LevelTextPosition());
        co_await RealSeconds(0.5f);
        // Looked up afresh: the board found before the wait may have closed.
        if (const Ref<UIPanel_VorivTwo> still = UIPanel_VorivTwo::Shown())
            still->RefreshTaskLevel();
        co_await RealSeconds(finishLevel ? 2.0f : 0.5f);
        if (controller && controller->RefreshOpenBoxLimitGrid())
            co_await RealSeconds(1.0f);
    }
    if (card) {
        // The shrinking takes 0.3 seconds, the same as the wait after it, so the task list is
        // refreshed once the card has gone.
        Tweens::ScaleTo(card->Object(), 0, 0.3f).SetEase(Ease::OutQuad).OnComplete([card] {
            if (!card)
                return;
            Tweens::Stop(card->Object());
            card->Object()->SetLocalScale(Vec3::One() * 0);
            card->Object()->SetActive(false);
        });
    }
    co_await RealSeconds(0.3f);
    UIPanel_VorivTwo::isPlayingTaskTween = false;
    // The open tasks changed: the items that they ask for show the task's check, the others lose it.
    if (controller)
        controller->RefreshVorivItemByCompleteTask();
    // Within a level only the task list is refreshed; the pass reward below is for a finished
    // level.
    if (!finishLevel) {
        if (const Ref<UIPanel_VorivTwo> board = UIPanel_VorivTwo::Shown())
            board->RefreshTask(true);
        co_return;
    }
    if (const Ref<UIPanel_VorivTwo> board = UIPanel_VorivTwo::Shown())
        board->RefreshTask(false);
    const int finished = part->TaskFinishedLevel();
    // The level is captured by value, so the callback does not depend on the routine still being
    // there. The double-energy popup follows level 7 alone.
    NewYearPassManager::Instance()->Receive(finished, [finished] {
        if (finished == 7)
            UIManager::Instance()->ShowUI(
                MakeShared<UIPanelDataBase>("Vgui/UIPanel_VorivTwo_DoubleEnergyTip", UIShowLayer::Vgui_PopUp));
    });
}
