/*
 * Shows a creature's icon with buttons for the device's album and camera, and files the chosen
 * picture under the prefab name of the creature last given to SetMonsterDef.
 */
#include "game/creatures/book/panels/Component_UploadLocalPic.h"

#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/creatures/book/panels/TumlinsBookCards.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/objects/DrawnObject.h"

void Component_UploadLocalPic::Build(PanelBuilder<Component_UploadLocalPic>& ui) {
    const auto column = ui.FitContent();
    ui->icon = GameUi::Icon(column, "Icon");
    column.Button("Album", "Script/Picture_Album", [] { ZentaSdk::Instance()->OpenAlbum(); });
    column.Button("Photo", "Script/Picture_Camera", [] { ZentaSdk::Instance()->OpenPhoto(); });
}

void Component_UploadLocalPic::LoadTextureFromLocal(const std::string& relativePath, Action<Picture> callback) {
    Monster::LoadTextureFromLocal(relativePath, std::move(callback));
}

// A null definition leaves the earlier creature and its icon in place.
void Component_UploadLocalPic::SetMonsterDef(const Shared<MonsterDefinition>& def) {
    if (!def)
        return;
    monsterDef = def;
    if (def->PrefabName.empty())
        return;
    TumlinsBookItemView::RemoveShadows(DrawnObject::CreateIcon_ForKivo(def->PrefabName, icon, false, true));
    // Uses the same scale as the book's cards, so a creature has the same size in both.
    icon->SetIconScale(TumlinsBookItemView::IconScaleForLevel(def->VisibleLevel));
}

// Without a creature there is no prefab name to file the picture under, so the call does nothing.
void Component_UploadLocalPic::GetImage(const std::string& fileName) {
    if (monsterDef)
        Monster::SetUploadPicDictMap(monsterDef->PrefabName, "/images/" + fileName);
}
