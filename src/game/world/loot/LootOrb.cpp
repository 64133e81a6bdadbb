/*
 * Makes orbs that carry loot, shows what is inside and keeps the sell value in step with it. The
 * Create functions build an empty orb and fill its bundle through the methods that add treasure,
 * which also refresh the value. After the start, an orb with two or more items can cycle its
 * content picture, through a routine or through Update(), depending on an app setting.
 * ContentsTaken() is the counterpart for when loot has been removed.
 */
#include "game/world/loot/LootOrb.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/world/definitions/OnTapBehaviorDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/loot/LootTable.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/templates/ObjectTemplates.h"

namespace {

// From this look on, an orb pops with a grander sound.
constexpr size_t kFirstHighLevelLook = 2;
// The share of the orb's width that its content picture takes.
constexpr float kTreasureShare = 0.66f;

Ref<DrawnObject> CreateEmptyOrb() {
    return DrawnObject::Create(PrefabDB::kPrefabName_LootOrb1);
}

} // namespace

REGISTER_COMPONENT(LootOrb);

Ref<DrawnObject> LootOrb::Create(const Shared<LootTable>& lootTable, int numItems) {
    const Ref<DrawnObject> orb = CreateEmptyOrb();
    for (int i = 0; i < numItems; ++i) {
        // A failed roll gives an empty name and adds nothing, so the orb can end up with fewer
        // than numItems items.
        if (const std::string name = lootTable->DropPrefab(); !name.empty())
            orb->m_loot->AddTreasure(name);
    }
    return orb;
}

Ref<DrawnObject> LootOrb::Create(const Shared<LootBundle>& lootBundle) {
    const Ref<DrawnObject> orb = CreateEmptyOrb();
    orb->m_loot->AddAllTreasures(lootBundle);
    // The loot moves into the orb. Left in the source as well, the same items could be dropped
    // twice.
    lootBundle->Clear();
    return orb;
}

Ref<DrawnObject> LootOrb::Create(const std::vector<Shared<SaveData_DrawnObject>>& records) {
    const Ref<DrawnObject> orb = CreateEmptyOrb();
    orb->m_loot->AddTreasures(records);
    return orb;
}

Ref<DrawnObject> LootOrb::Create(const std::string& soloDropPrefab) {
    const Ref<DrawnObject> orb = CreateEmptyOrb();
    orb->m_loot->AddTreasure(soloDropPrefab);
    return orb;
}

// The orb receives a saved record of the object and takes its position. The object itself is not
// removed here and stays in the caller's hands.
Ref<DrawnObject> LootOrb::CreateFromInstance(Ref<DrawnObject> existingObjectToCopy) {
    const Vec3 position = existingObjectToCopy->RootPosition();
    const Ref<DrawnObject> orb = CreateEmptyOrb();
    orb->m_loot->AddTreasure(existingObjectToCopy->GetSaveDataObject());
    orb->SetRootPosition(position);
    Globals::CreateFromPrefabAt("ParticleRoot_OpenChest1", position);
    AudioManager::PlayAt(AudioManager::SFX_OpenLootOrb, position);
    return orb;
}

void LootOrb::OnCreate() {
    m_drawnObject = GetComponent<DrawnObject>();
    m_drawnObject->MakeImmuneToDeathOnCreation = true;
    // SetTreasureSprite() moves the inner sprite for each picture, so the resting place is kept
    // here as a fixed point to measure from.
    m_originalPositionOfInnerSprite = treasureRenderer->Object()->LocalPosition();
}

void LootOrb::OnStart() {
    // An icon without loot of its own stops before the default loot is rolled and keeps the plain
    // look.
    if (m_drawnObject->IsIcon && !m_drawnObject->HasCustomLoot()) {
        SetEnabled(false);
        return;
    }
    // The default loot has to be in the bundle before the picture and the sell value are taken
    // from it.
    SetDefaultLootIfNeeded();
    ShowCurrentItem();
    RefreshDynamicSellValue();
    if (!VorivTumlinsAppConfig::UPDATE_OPTIMISATION_ENABLED())
        return;

    // _updatedOrbCount is shared between orbs and limits how many run the routine at once; orbs
    // beyond the limit keep a still picture. m_rotatesContents remembers that this orb took a
    // place, so that OnDestroy() gives back only what was taken.
    if (m_drawnObject->CustomLootBundle()->Count() >= 2 && _updatedOrbCount < MaxUpdatedOrbCount) {
        ++_updatedOrbCount;
        m_rotatesContents = true;
        StartRoutine(RotateContentVisuals());
    }
    // With the setting on, per-frame updates are not needed, whether the routine turns the
    // contents or the picture stands still.
    SetEnabled(false);
}

void LootOrb::Update() {
    if (m_drawnObject->CustomLootBundle()->Count() < 2)
        return;
    if (m_lootSpriteTimer.IsUpdateDone(Time::Delta())) {
        RefreshLootSprite();
        m_lootSpriteTimer.Reset();
    }
    RefreshOrbSprite();
}

void LootOrb::OnDestroy() {
    if (m_rotatesContents)
        --_updatedOrbCount;
}

Routine LootOrb::RotateContentVisuals() {
    // Orbs that were made together do not switch in step.
    co_await Seconds(Globals::Random(IconUpdateDelay));
    while (true) {
        co_await Seconds(IconUpdateDelay);
        RefreshLootSprite();
        RefreshOrbSprite();
    }
}

void LootOrb::AddTreasure(const std::string& name) {
    m_drawnObject->CustomLootBundle()->AddLoot(DrawnObject::ResolveName(name));
    RefreshDynamicSellValue();
}

void LootOrb::AddTreasure(const Shared<SaveData_DrawnObject>& record) {
    m_drawnObject->CustomLootBundle()->AddLoot(record);
    RefreshDynamicSellValue();
}

void LootOrb::AddTreasures(const std::vector<Shared<SaveData_DrawnObject>>& records) {
    m_drawnObject->CustomLootBundle()->AddLoot(records);
    RefreshDynamicSellValue();
}

void LootOrb::AddAllTreasures(const Shared<LootBundle>& bundle) {
    m_drawnObject->CustomLootBundle()->AddLoot(bundle);
    RefreshDynamicSellValue();
}

void LootOrb::RefreshDynamicSellValue() {
    if (m_drawnObject && m_drawnObject->HasCustomLoot())
        m_drawnObject->SetDynamicSellValue(m_drawnObject->CustomLootBundle()->GetSellValueOfLoot());
}

void LootOrb::ContentsTaken() {
    // The old index may lie past the end of the shortened list: index 2 is the last of three items
    // but is out of range once two are left.
    m_lootSpriteIndex = 0;
    ShowCurrentItem();
    RefreshDynamicSellValue();
}

// Loot that was put in beforehand is kept; only an orb without any gets the default from its tap
// behavior, in a random number from the range.
void LootOrb::SetDefaultLootIfNeeded() {
    const Shared<OnTapBehaviorDefinition> tap = m_drawnObject->Definition->TapBehavior;
    if (!m_drawnObject->HasCustomLoot() && tap && tap->CreateOnTap())
        m_drawnObject->CustomLootBundle()->AddLoot(tap->CreateOnTap(), tap->CreationCount_Range.Random());
}

void LootOrb::ShowCurrentItem() {
    if (m_drawnObject->HasCustomLoot())
        SetTreasureSprite(
            ObjectTemplates::PictureOf(m_drawnObject->CustomLootBundle()->GetPrefabAtIndex(m_lootSpriteIndex)));
}

void LootOrb::RefreshLootSprite() {
    const int count = m_drawnObject->CustomLootBundle()->Count();
    if (count < 2)
        return;
    // The index wraps around, so three items are shown as 0, 1, 2 and then 0 again.
    m_lootSpriteIndex = (m_lootSpriteIndex + 1) % count;
    ShowCurrentItem();
}

void LootOrb::SetTreasureSprite(Picture picture) {
    if (!picture)
        return;
    const Ref<SceneObject> treasure = treasureRenderer->Object();
    // A punch that is still running would go on changing the scale that is set below, so it is
    // stopped first.
    Tweens::Stop(treasure);
    treasureRenderer->picture = picture;
    if (m_drawnObject->Dead())
        m_drawnObject->DeathComponent->UpdateRendererSetAndAlignVisuals();

    const Rect extent = picture.WorldRect();
    // The longer side of the picture decides. In a box 2 wide the share is 1.32, so a picture 3
    // wide and 1 high is scaled by 1.32 / 3 = 0.44.
    const float scale =
        GetComponent<BoxCollider>()->size.x * kTreasureShare / std::max(extent.Width(), extent.Height());
    treasure->SetLocalScale(scale);
    // A picture's center need not lie at its origin, so the scaled center is subtracted to bring
    // its visible middle to the resting place. A center at x = 0.5 with a scale of 0.44 moves the
    // sprite by -0.22.
    treasure->SetLocalPosition(Vec3(m_originalPositionOfInnerSprite.XY() - extent.Center() * scale, 0.01f));
    Tween::PunchScale(treasure, "LootOrbTreasureCycle", 1, k_lootCycleScalePunch);
}

void LootOrb::RefreshOrbSprite() {
    // The exchange sets the flag and returns its old value, so once it is set the call changes
    // nothing. The orb keeps the look that its contents called for the first time.
    if (std::exchange(m_orbSpriteRefreshed, true))
        return;
    m_drawnObject->Renderer().As<SpriteRenderer>()->picture =
        ObjectTemplates::PictureOf(GetDesiredOrbSpritePrefabNameAndSetTapAudioOverrideIfNeeded());
}

std::string LootOrb::GetDesiredOrbSpritePrefabNameAndSetTapAudioOverrideIfNeeded() {
    const int levelSum = m_drawnObject->CustomLootBundle()->GetItemLevelSumOfLoot();
    size_t look = 0;
    // Each entry is the highest level sum for its look. If the entries were 5, 10 and 20, a sum of
    // 10 would stop at look 1 and a sum of 11 would reach look 2, which also brings the grander
    // sound. The search ends at the last entry, so larger sums share the last look, and
    // kPrefabNames_LootOrbs needs a name for each entry.
    while (look + 1 < k_itemLevelMaxesForLootOrbSprites.size() && k_itemLevelMaxesForLootOrbSprites[look] < levelSum)
        ++look;
    if (look >= kFirstHighLevelLook)
        m_drawnObject->OnTapAudioOverride = AudioManager::SFX_PopHighLevelLootOrb;
    return PrefabDB::kPrefabNames_LootOrbs[look];
}
