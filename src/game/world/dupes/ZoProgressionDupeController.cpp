/*
 * Puts a copy of a newly made object in a glass case for a limited time and follows that case
 * until it bursts or gives up its copy. CreateCase decides by rule and chance, then creates the
 * case with the object's prefab name as its loot. OnProgressionDupeCaseCreation starts or rejoins
 * the countdown, and its listener bursts the case on expiry. Payment leads to ReplaceWithPaidCase,
 * which swaps in a different prefab, and a tap on that one runs AwardDupe. The id from GetDupeId
 * links the unpaid case to its timer, its save entry and its purchase record.
 */
#include "game/world/dupes/ZoProgressionDupeController.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/data/FogGroupID.h"
#include "game/core/debug/ConsoleSwitches.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerData.h"
#include "game/core/time/TimerService.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/persistence/service/CampKeys.h"
#include "game/presentation/animation/Component_AutoKillTimer.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/Flasher.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/EarlyGame.h"

namespace {

using DupeController = ZoProgressionDupeController;

// What the save set holds under a dupe's id.
constexpr int kDupeCounting = 1;
constexpr int kDupeExpired = 3;
constexpr int kGemsOfACostlyDupe = 300;
constexpr float kShareOfCaseFilled = 0.75f;
constexpr float kPlinthHeight = 0.12f;

Shared<TimerData> TimerOfCase(Ref<DrawnObject> dupeCase) {
    return ZoServices::GetTimerService()->GetTimer(DupeController::GetDupeId(dupeCase));
}

// While no Bought function is set, a case counts as unpaid.
bool IsCasePaidFor(Ref<DrawnObject> dupeCase) {
    return DupeController::Bought && DupeController::Bought(DupeController::GetDupeId(dupeCase));
}

} // namespace

void ProgressionDupe::Dress(Ref<SpriteRenderer> glassPicture) {
    glass = glassPicture;
    cracks = SpriteRenderer::Create("Cracks", glass->Object(), "Glass_Cracks");
    // The slight offset in depth keeps the cracks from lying in the same plane as the glass.
    cracks->Object()->SetLocalPosition({0, 0, -0.001f});
    cracks->SetEnabled(false);

    explosionParent = SceneObject::Create("Explosion", Object());
    explosionParent->SetLocalPosition(glass->LocalRect().Center());
    const Ref<ParticleEmitter> shards = explosionParent->AddComponent<ParticleEmitter>();
    shards->SetSortingLayer("Particles");
    // The emitter waits for the Play call in AwardDupe. Its delay of 0.8 seconds equals the first
    // wait there, so the shards and the shattering sound come together.
    shards->settings = {.picture = "Glow",
                        .burst = 30,
                        .delay = 0.8f,
                        .playOnEnable = false,
                        .area = {0.25f, 0.35f},
                        .speed = {1, 3},
                        .size = {0.1f, 0.25f},
                        .gravity = 4,
                        .colors = {Color(), Theme::kSky}};
}

// The GUID tells apart two cases of the same size. The prefab name is part of the id too, so a
// paid case does not share the id of the unpaid one it replaces.
std::string DupeController::GetDupeId(Ref<DrawnObject> drawnObject) {
    return drawnObject->Definition->PrefabName + drawnObject->GUID_String();
}

// For an object 2 tiles wide and 1 high this gives ProgressionDupe_Case_2x1, or
// ProgressionDupe_Case_Purchased_2x1 once paid. A prefab of that name has to exist for the case to
// be created.
std::string DupeController::GetPrefabForWidthAndHeight(const Shared<MatchObjectDefinition>& definition,
                                                       bool purchased) {
    return Format("{0}_{1}{2}x{3}", "ProgressionDupe_Case", purchased ? "Purchased_" : "", definition->WidthInTiles,
                  definition->HeightInTiles);
}

std::string DupeController::GetLoot(Ref<DrawnObject> dupeCase) {
    // Reading the front of an empty list is undefined, hence the test. Entries after the first are
    // ignored.
    if (dupeCase->CustomLootBundle()->HasPrefabLoot())
        return dupeCase->CustomLootBundle()->PrefabLoot.front();
    GuiManager::ErrorMessage("Tried to obtain prefab from loot bundle but it was empty.name:" + dupeCase->ObjectName());
    return "";
}

bool DupeController::ShouldDupe(Ref<DrawnObject> mainNewObject) {
    return mainNewObject && ShouldDupeDefinitonTest(mainNewObject->Definition);
}

// Works from the definition alone, so that TestMatchDefinitionCreateCase can run it without an
// object on the board.
bool DupeController::ShouldDupeDefinitonTest(const Shared<MatchObjectDefinition>& definition) {
    if (!definition)
        return false;
    const bool inEvent = PlayState::InAnEventArea();
    const bool forAds = PlayState::InAHomeArea() && definition->dupeADNumber >= 1;
    // In a home area, a type with an ad count of at least 1 depends on an ad being available, and
    // its gem cost is not looked at. Other types need a gem cost of at least 1 and a level other
    // than the one named here.
    const bool canBePaid =
        forAds ? AdManager::CanShowAD_Normal()
               : definition->GetDupeCostGems(inEvent) >= 1 && PlayState::CurrentLevelID() != "Level_Event_VorivStone";
    if (!canBePaid || (PlayState::InAHomeArea() && EarlyGame::IsFogGoalOpen(FogGroupID::C)))
        return false;
    const RemoteConfig::DupeAdLimit limits = RemoteConfig::GetDumpADLimit();
    if (Lists::Count(DrawnObject::ProgressionDupeList) >= limits.limit || !definition->HasDupeChance(inEvent))
        return false;
    // The draw comes last, after the fixed rules. With a chance of 0.5 and an ad probability of
    // 40, the product is 0.5 * 0.4 = 0.2, so a draw of 0.2 or less gives a case. For gems the 0.5
    // stands as it is.
    return definition->GetDupeChance(inEvent) * (forAds ? limits.probability * 0.01f : 1) >= Globals::RandomFloat();
}

void DupeController::CreateCase(Ref<DrawnObject> mainNewObject) {
    // The test switch passes over the whole of ShouldDupe, including the limit and the chance, but
    // not the check for room on the board below.
    if (!ConsoleSwitches::TEST_ALWAYS_PROGRESSION_DUPE && !ShouldDupe(mainNewObject))
        return;
    const Shared<MatchObjectDefinition> original = mainNewObject->Definition;
    if (Board::Instance()->BoardTooFullFor(original->PrefabName))
        return;
    DrawnObject::CreateAndSwoopAndSetCustomLootBundle(GetPrefabForWidthAndHeight(original, false),
                                                      mainNewObject->DrawnCenter().XY(), original->PrefabName);
    // The cost just picks the name of the analytics event: 299 counts as low, 300 as high.
    const int cost = original->GetDupeCostGems(PlayState::InAnEventArea());
    ZoAnalyticsHelper::ia_analysis_action(cost < kGemsOfACostlyDupe ? "ia_jar_appear_low" : "ia_jar_appear_high",
                                          {{"label", ToText(cost)}, {"item", original->PrefabName}});
}

void DupeController::OnProgressionDupeCaseCreation(Ref<DrawnObject> dupeCase) {
    AudioManager::Play(AudioManager::SFX_DupeAppears);
    const Shared<TimerData> timer = TimerOfCase(dupeCase);
    // A timer that exists but is not running means the offer is over. An expired, unpaid case
    // bursts at once; in the other cases nothing is attached.
    if (timer && timer->Status != EnumTimerStatus::STARTED) {
        if (timer->Status == EnumTimerStatus::EXPIRED && !IsCasePaidFor(dupeCase))
            BurstCase(dupeCase);
        return;
    }
    // A running timer is kept, so coming back to the area does not give the case more time.
    if (!timer)
        StartTimer(dupeCase);
    CreateDupeIcon(dupeCase);
    dupeCase->AttachProgressBar("Kivo/InWorld/WorldUI_TimedownMeter_Dupe")->KeepClearOfTheHud();
    // Comes after the timer and the progress bar, because AddListener shows the time left at once
    // and needs both for that.
    AddListener(dupeCase);
}

void DupeController::StartTimer(Ref<DrawnObject> dupeCase) {
    const std::string id = GetDupeId(dupeCase);
    CampKeys::SetInt(id, kDupeCounting);
    // The area in which the timer starts sets the length, and later visits do not change it.
    const int seconds = PlayState::InAHomeArea() ? VorivTumlinsAppConfig::PROGRESSION_HOME_DUPE_DURATION()
                                                 : VorivTumlinsAppConfig::PROGRESSION_EVENT_DUPE_DURATION();
    ZoServices::GetTimerService()->AddTimer(MakeShared<TimerData>(id, DateTime::UtcNow(), seconds), true);
}

void DupeController::StopTimer(const std::string& timerId) {
    ZoServices::GetTimerService()->StopTimer(timerId);
}

void DupeController::AddListener(Ref<DrawnObject> dupeCase) {
    ShowTimeLeft(dupeCase);
    // A listener from an earlier visit of the area knows only the case as it was then.
    const Shared<ITimerService> timers = ZoServices::GetTimerService();
    timers->RemoveListener(GetDupeId(dupeCase));
    // The listener holds its own handle to the case and can be called when the case is gone or
    // dying, so it tests for both before touching it.
    timers->AddListener(GetDupeId(dupeCase), [dupeCase](const std::string&, double, double, EnumTimerStatus status) {
        if (!dupeCase || dupeCase->IsDying())
            return;
        // The meter is updated first, since BurstCase destroys the case that carries it.
        ShowTimeLeft(dupeCase);
        if (status == EnumTimerStatus::EXPIRED)
            BurstCase(dupeCase);
    });
}

void DupeController::ShowTimeLeft(Ref<DrawnObject> dupeCase) {
    const Shared<TimerData> timer = TimerOfCase(dupeCase);
    // A case without a meter is passed over, and a missing timer shows as 0 of 0.
    if (dupeCase->m_meter)
        dupeCase->m_meter->ShowCountdown(timer ? timer->Duration : 0, timer ? timer->RemainingTime : 0);
}

void DupeController::BurstCase(Ref<DrawnObject> dupeCase) {
    // The id is built from the case's definition and GUID, so it is taken before the case is
    // destroyed; the save entry and the timer still need it afterwards.
    const std::string id = GetDupeId(dupeCase);
    Globals::CreateFromPrefabAt("ParticleRoot_EarthImpact", dupeCase->X(), dupeCase->Y(),
                                dupeCase->GetProperZDepth() + DrawnObject::k_particleZPush);
    dupeCase->DestroyDrawnObject();
    CampKeys::SetInt(id, kDupeExpired);
    StopTimer(id);
}

void DupeController::CreateDupeIcon(Ref<DrawnObject> dupeCase) {
    const std::string loot = GetLoot(dupeCase);
    const Ref<DrawnObject> picture = loot.empty() ? nullptr : DrawnObject::Create(loot);
    if (!picture)
        return;
    // The picture is a real board object turned into mere decoration; its colliders go off so that
    // it does not catch touches meant for the case.
    picture->InitAsDrawOnly();
    for (const Ref<Collider> collider : picture->Root()->GetComponentsInChildren<Collider>(true))
        collider->SetEnabled(false);

    // Measured in the case's own space, since a new case is still growing into its size.
    const Rect room = dupeCase->Renderer()->LocalRect();
    const Vec2 size{picture->Width(), picture->Height()};
    // The tighter side decides. In a room of 1.0 by 1.2, a picture of 2.0 by 1.5 has ratios 0.5
    // and 0.8, so the scale is 0.75 * 0.5 = 0.375. A picture of 0.5 by 0.5 would get 1.5, which is
    // capped at 1 below, so small pictures are never enlarged.
    const float fit = kShareOfCaseFilled * std::min(room.Width() / size.x, room.Height() / size.y);
    picture->SetSortLayer(dupeCase->Renderer()->SortingLayerIndex());
    picture->Root()->SetParent(dupeCase->Object(), false);
    picture->Root()->SetLocalScale(std::min(fit, 1.0f));
    // Raised by the plinth's height and moved slightly in depth; one named item also needs a shift
    // sideways.
    picture->Root()->SetLocalPosition({loot == "Hero_DragonSkull" ? 0.35f : 0, kPlinthHeight, -0.0005f});
}

void DupeController::CustomCall_ProgressionDupeDialogOpen(Ref<DrawnObject> dupeCase) {
    const Shared<TimerData> timer = TimerOfCase(dupeCase);
    // No offer is raised for a case that is paid for, has no timer or has run out.
    if (!IsCasePaidFor(dupeCase) && timer && timer->Status != EnumTimerStatus::EXPIRED)
        OnOfferAsked.Raise(dupeCase, GetLoot(dupeCase));
}

void DupeController::ReplaceWithPaidCase(Ref<DrawnObject> dupeCase, const Shared<MatchObjectDefinition>& copy) {
    // Taken before the replacement destroys the case. The purchase is recorded under this id
    // first, so the old case already counts as paid while it is being swapped.
    const std::string id = GetDupeId(dupeCase);
    if (RecordBought)
        RecordBought(id);
    dupeCase->Deselect();
    const Ref<DrawnObject> paid =
        dupeCase->DestroyAndReplaceWith(MatchObjectDefinition::GetDefinition(GetPrefabForWidthAndHeight(copy, true)));
    paid->UpdateZ(true);
    // The loot is set again on the new case, because GetLoot reads it there when the copy is
    // awarded.
    paid->CustomLootBundle()->AddLoot(copy->PrefabName);
    StopTimer(id);
    // Unlike a burst, a purchase also removes the timer, so a popup that looks it up by id
    // afterwards finds none.
    ZoServices::GetTimerService()->RemoveTimer(id);
}

void DupeController::OnProgressionDupeCasePurchasedCreation(Ref<DrawnObject> dupeCase) {
    dupeCase->GetComponent<ProgressionDupe>()->cracks->SetEnabled(true);
    dupeCase->DetachProgressBar();
    CreateDupeIcon(dupeCase);
    dupeCase->ShowConfirmationPopup();
    AudioManager::Play(AudioManager::SFX_DupeGlassCracks_1);
    AudioManager::Play(AudioManager::SFX_DupeGlassCracks_2);
}

void DupeController::CustomCall_ProgressionDupePurchasedTap(Ref<DrawnObject> dupeCase) {
    // On the case, so that it ends when the case goes or the area is left.
    if (!std::exchange(dupeCase->GetComponent<ProgressionDupe>()->isBeingAwarded, true))
        dupeCase->StartRoutine(AwardDupe(dupeCase));
}

Routine DupeController::AwardDupe(Ref<DrawnObject> dupeCase) {
    constexpr float kShardSeconds = 3;
    const Ref<ProgressionDupe> parts = dupeCase->GetComponent<ProgressionDupe>();
    parts->explosionParent->GetComponent<ParticleEmitter>()->Play();
    co_await Seconds(0.8f);
    AudioManager::Play(AudioManager::SFX_DupeGlassShatters);
    co_await Seconds(0.2f);
    // Detached so that the shards outlive the case, which is replaced 0.75 seconds later. The
    // timer added next removes them, as no parent does so any more.
    parts->explosionParent->SetParent({});
    parts->explosionParent->AddComponent<Component_AutoKillTimer>()->Init(kShardSeconds);
    parts->glass->SetEnabled(false);
    parts->cracks->SetEnabled(false);
    co_await Seconds(0.75f);
    // Looked up after the waits, during which the case may have begun to die; then, or if the loot
    // has no definition, nothing is replaced.
    if (const Shared<MatchObjectDefinition> copy = MatchObjectDefinition::GetDefinition(GetLoot(dupeCase));
        copy && !dupeCase->IsDying())
        Flasher::FlashWhite(dupeCase->DestroyAndReplaceWith(copy));
}

// Creates a case for each type that passes the offer test, reads its loot back and destroys it.
// The test includes limits and a random draw, so two runs can cover different types.
void DupeController::TestMatchDefinitionCreateCase() {
    for (const auto& [name, definition] : MatchObjectDefinition::Definitions) {
        if (!ShouldDupeDefinitonTest(definition))
            continue;
        const Ref<DrawnObject> dupeCase = DrawnObject::Create(GetPrefabForWidthAndHeight(definition, false));
        if (!dupeCase) {
            Log::Error("Error!!!!!!!!fff ,name:" + name);
            continue;
        }
        dupeCase->CustomLootBundle()->AddLoot(name);
        GetLoot(dupeCase);
        dupeCase->DestroyDrawnObject_Immediate();
    }
}

// Declares at start-up that Bought must be supplied. RecordBought is not covered by this and is
// tested for null where it is called.
AT_START_UP(NeededAnswers::Need("bought progression dupes",
                                [] { return ZoProgressionDupeController::Bought != nullptr; }));
