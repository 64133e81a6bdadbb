/*
 * Assembles a faint picture of the awaited ship, a power icon and a progress bar under one root,
 * then fills the bar or takes everything away. Create has to come first, since it attaches the
 * meter that SetPower and Remove use.
 */
#include "game/goals/trade/PowerGateMeter.h"

#include "game/world/meters/Component_ProgressMeter.h"

namespace {
void BuildPowerIcon(Ref<SceneObject> root) {
    SpriteRenderer::Create("Picture", root, "Icon_Power", "Floating Text", 1)->Object()->SetLocalScale(0.7f);
}
} // namespace

REGISTER_TEMPLATE("Icon_TumlinsPower_WorldUI", BuildPowerIcon);

Ref<PowerGateMeter> PowerGateMeter::Create(const std::string& name, Vec3 position, Picture awaited) {
    const auto root = SceneObject::Create(name);
    root->SetPosition(position);
    const auto ghost = SpriteRenderer::Create("Awaited", root, awaited, "Background", 100);
    ghost->SetShading(&Shading::flash, 0.7f);
    ghost->SetAlpha(0.55f);
    const auto icon = Templates::Instantiate("Icon_TumlinsPower_WorldUI", root);
    icon->SetName("Icon_TumlinsPower");
    icon->SetLocalPosition({-0.72, -0.03, 20});
    const auto gate = root->AddComponent<PowerGateMeter>();
    gate->m_meter = root->AddComponent<Component_ProgressMeter>();
    gate->m_meter->Init(root, "KIVO/InWorld/WorldUI_Slider_Fog", -0.34f);
    // The count and its power icon come out from under the HUD together; the awaited ship stays in its berth.
    gate->m_meter->KeepClearOfTheHud({icon});
    return gate;
}

void PowerGateMeter::SetPower(int power, int needed) {
    // The fill is the share of the needed power: 45 of 60 gives 0.75.
    m_meter->SetFill(Math::InverseLerp(0, needed, power));
    if (const auto label = m_meter->ProgressBar->GetComponentInChildren<Label>(true)) {
        label->Object()->SetActive(true);
        label->style.size = 36;
        label->SetText(Format("{0} / {1}", power, needed));
    }
}

void PowerGateMeter::Remove() {
    // The bar is detached while the meter still exists. DestroyImmediate then takes the root along
    // with this component, so no member may be used after it.
    m_meter->DetachProgressBar();
    DestroyImmediate(Object());
}
