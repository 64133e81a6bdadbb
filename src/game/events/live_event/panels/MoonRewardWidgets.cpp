/*
 * Fills the reward cells of an event's tier track and switches the pips of its progress bar. A
 * cell is built once with its marks hidden, then SetItemInfo or SetItemForNext can fill it
 * repeatedly, and both draw the object through ShowIcon. The icon object is kept between fills, so
 * a refresh with the same reward only updates its alpha and the marks. A tap on the icon opens the
 * object's info window, while the cell's own tap runs the callback from the last fill.
 */
#include "game/events/live_event/panels/MoonRewardWidgets.h"

#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/ui/clipping/RendererClipping.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr float kRewardCellSize = 124;
constexpr float kPipSize = 30;

} // namespace

void UI_Activity_MoonRewardItem::Build(PanelBuilder<UI_Activity_MoonRewardItem>& ui) {
    ui.Size(kRewardCellSize, kRewardCellSize);
    ui->unCollectedBg = ui.Image("UnCollectedBg", "MoonReward_Bg", kRewardCellSize);
    ui->collectedBg = ui.Image("CollectedBg", "MoonReward_BgDone", kRewardCellSize).Hidden();
    ui->upArrow = ui.Image("UpArrow", "Icon_Plus", 30).Anchor(Side::TopLeft, 6, -6).Hidden();
    const UiNode icon = GameUi::Icon(ui, "Icon", kRewardCellSize * 0.72f);
    icon.OnClick(&UI_Activity_MoonRewardItem::ClickDrawnItemBtn);
    ui->drawnObjectIcon = icon;
    ui->bindKivo = icon.Add<SpriteRendererBindKivoScrollView>();
    ui->lbl_Count = ui.Number("Count").FontSize(28).Anchor(Side::BottomRight, -8, 4).Hidden();
    ui->checkIcon = ui.Image("Check", "Icon_Check", 48).Anchor(Side::TopRight, -2, -2).Hidden();
    ui->lockIcon = ui.Image("Lock", "Icon_Lock", 44).Anchor(Side::BottomLeft, 4, 4).Hidden();
    ui.OnClick(&UI_Activity_MoonRewardItem::ClickItemBtn, false);
}

// The raw reward name is stored, and the name to show is derived from it here and again on a tap.
// An empty name removes the icon and leaves the cell without one.
void UI_Activity_MoonRewardItem::ShowIcon(const std::string& prefabName, float alpha) {
    currentPrefabName = prefabName;
    if (prefabName.empty()) {
        if (drawnObject)
            drawnObject->DestroyDrawnObject_UI_Icon();
        drawnObject = {};
        return;
    }
    const std::string shown = UIGlobal::GetGiftRewardShowPrefabName(prefabName);
    // Creating an icon is skipped when the cell already shows this object. A cell left without an
    // object by an earlier call tries again.
    if (!drawnObject || drawnObjectIcon->PrefabNameOfDrawnObject() != shown) {
        if (drawnObject)
            drawnObject->DestroyDrawnObject_UI_Icon();
        drawnObject =
            DrawnObject::CreateIcon_ForKivo(shown, drawnObjectIcon, false, false, RenderQueueModifierID::FRONT, true,
                                            SortOrderTransferTypeID::CollapseToZ);
        bindKivo->BindToKivo();
    }
    if (!drawnObject)
        return;
    // Alpha is set on every call, since a kept icon may still be half transparent from its last
    // fill. Inactive child sprites are included, so they have the right alpha if shown later.
    for (const Ref<SpriteRenderer>& sprite : drawnObject->Object()->GetComponentsInChildren<SpriteRenderer>(true))
        sprite->SetAlpha(alpha);
}

void UI_Activity_MoonRewardItem::SetItemInfo(const std::string& prefabName, int count, bool isCollected,
                                             bool showLightBg, Action<> click, bool halfAlpha,
                                             const std::string& tumlinsTowerID) {
    clickCB = std::move(click);
    ShowIcon(prefabName, halfAlpha ? 0.5f : 1.0f);
    unCollectedBg->SetActive(showLightBg);
    collectedBg->SetActive(!showLightBg);
    checkIcon->SetActive(isCollected);
    lbl_Count->Object()->SetActive(count > 1);
    if (count > 1)
        lbl_Count->SetText(Concat("x", count));
    // RemoveLock empties this reference, so cells of a free track stop here.
    if (!lockIcon)
        return;
    if (tumlinsTowerID.empty()) {
        lockIcon->SetActive(!ActivitySystem_Moon::Instance()->IsPayPremiumPass());
        return;
    }
    // A tower level without a save record shows no lock; with a record, the lock stays until its
    // pass is paid.
    Shared<TumlinsTowerEventSaveData> record;
    const bool hasRecord = TumlinsTowerSystem::Instance()->TryGetSaveData(tumlinsTowerID, record);
    lockIcon->SetActive(hasRecord && record && !record->hasPayPass);
}

// Clears the callback, so a tap on the preview cell does nothing, although its icon still opens
// the info window. The lock is left as it was.
void UI_Activity_MoonRewardItem::SetItemForNext(const std::string& prefabName, int count) {
    clickCB = {};
    ShowIcon(prefabName, 0.5f);
    unCollectedBg->SetActive(false);
    collectedBg->SetActive(true);
    checkIcon->SetActive(false);
    lbl_Count->Object()->SetActive(count >= 2);
    if (count >= 2)
        lbl_Count->SetText(Concat("x", count));
}

void UI_Activity_MoonRewardItem::RemoveLock() {
    if (lockIcon)
        Destroy(lockIcon);
    // The reference must be emptied as well, because SetItemInfo tests it before touching the
    // lock.
    lockIcon = {};
}

void UI_Activity_MoonRewardItem::ClickDrawnItemBtn() {
    if (!currentPrefabName.empty())
        UIGlobal::ShowDrawnObjectInfoWindow(UIGlobal::GetGiftRewardShowPrefabName(currentPrefabName));
}

void UI_Activity_MoonRewardItem::ClickItemBtn() {
    if (clickCB)
        clickCB();
}

void UI_Activity_ProgressPip::Build(PanelBuilder<UI_Activity_ProgressPip>& ui) {
    ui.Size(kPipSize, kPipSize);
    ui->bg = ui.Image("Bg", "MoonPip_Dark", kPipSize);
    ui->lightBg = ui.Image("LightBg", "MoonPip_Lit", kPipSize).Hidden();
}

void UI_Activity_ProgressPip::ShowLight(bool showLight) {
    bg->SetActive(!showLight);
    lightBg->SetActive(showLight);
}
