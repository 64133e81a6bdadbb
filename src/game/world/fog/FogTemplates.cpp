/*
 * Builds the world objects for fog signs and key markers and registers each builder under its
 * template names. The two fog signs share AddBareSign, which makes the tap area, the component and
 * an empty "Sign" child that the builders then fill with icons and texts. The key marker is built
 * straight on its root instead. The builders store what they make in component fields, so that the
 * component can reach the parts later.
 */
#include "game/presentation/effects/Legible.h"
#include "game/ui/text/Localization_TextObjectToggler.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/Component_KeyObject.h"
#include "game/world/objects/DrawnObject.h"

// The signs over fog areas and the markers over keyholes.
namespace {

constexpr const char* k_signLayer = "Floating Text";

// Scales the icon so that its longer side measures size world units. A 200 by 100 pixel picture
// with size 0.7 gets the scale 0.7 * kPixelsPerUnit / 200 and shows 0.7 wide and 0.35 high. The
// 1.0f in the maximum keeps a picture without pixels from dividing by zero.
Ref<SpriteRenderer> AddIcon(Ref<SceneObject> parent, const std::string& picture, float size, float y) {
    const auto icon = SpriteRenderer::Create(picture, parent, picture, k_signLayer);
    const Vec2 pixels = icon->picture.Size();
    icon->Object()->SetLocalScale(size * Picture::kPixelsPerUnit / std::max({pixels.x, pixels.y, 1.0f}));
    icon->Object()->SetLocalPosition({0, y});
    return icon;
}

// A world object needs a renderer of its own; a sign's is invisible and only gives it a size.
Ref<Component_FogArea> AddBareSign(Ref<SceneObject> root, Vec2 tapArea) {
    const auto glow = root->AddComponent<SpriteRenderer>();
    glow->picture = "Glow";
    glow->size = tapArea;
    glow->SetColor(Color::Clear());
    root->AddComponent<BoxCollider>()->size = tapArea;
    root->AddComponent<DrawnObject>();
    const auto area = root->AddComponent<Component_FogArea>();
    area->Sign = SceneObject::Create("Sign", root);
    return area;
}

// The goal text starts empty, and the invitation is kept as a scene object, so it can be switched
// as a whole. KeepReadable comes last, when the sign already holds its icons and texts.
void BuildGoalSign(Ref<SceneObject> root) {
    const auto area = AddBareSign(root, {2.0, 1.4});
    area->InfoIcon = AddIcon(area->Sign, "Icon_Power", 0.7f, 0.55f)->Object();
    area->ExclamationIcon = AddIcon(area->Sign, "Icon_Check", 0.8f, 0.6f)->Object();
    area->GoalText = WorldText::Create("Goal", area->Sign, "", 0.3f);
    area->GoalTextToggler = area->GoalText->Object()->AddComponent<Localization_TextObjectToggler>();
    area->GoalTextToggler->m_pollForLanguageUpdate = true;
    const auto invitation = WorldText::Create("TapToUnlock", area->Sign, "", 0.38f);
    invitation->SetTerm("Script/Fog_TapToUnlock");
    invitation->SetColor(Theme::kGold);
    area->TapToUnlockToggler = invitation->Object();
    Legible::KeepReadable(area->Sign);
}

void BuildLockSign(Ref<SceneObject> root) {
    AddIcon(AddBareSign(root, {1, 1})->Sign, "Icon_Lock", 0.9f, 0.2f);
}

void BuildKeyIndicator(Ref<SceneObject> root) {
    const auto indicator = root->AddComponent<Component_KeyIndicator>();
    indicator->spriteRenderer = root->AddComponent<SpriteRenderer>();
    indicator->spriteRenderer->picture = "Key_Sign";
    indicator->spriteRenderer->SetSortingLayer("Flying");
    // Read after the picture is set, because the collider and both halos take their size or place
    // from this rectangle.
    const Rect picture = indicator->spriteRenderer->picture.WorldRect();
    const auto collider = root->AddComponent<BoxCollider>();
    collider->size = picture.Size();
    collider->offset = picture.Center();
    const auto addHalo = [&](const std::string& name, float size) {
        // Order -1 puts the halo behind the key, which shares its sorting layer.
        const auto halo = SpriteRenderer::Create(name, root, name, "Flying", -1);
        halo->size = Vec2(size, size);
        halo->SetColor(Theme::kGold.WithAlpha(0.7f));
        halo->Object()->SetLocalPosition(picture.Center());
        return halo->Object();
    };
    indicator->aliveParticles = addHalo("Glow", 1.0f);
    indicator->pendingUnlockParticles = addHalo("Rays", 1.6f);
    // The marker starts with its glow showing and its rays hidden.
    indicator->pendingUnlockParticles->SetActive(false);
    root->AddComponent<DrawnObject>();
}

} // namespace

REGISTER_TEMPLATE("SceneWorldUITitle_015", BuildGoalSign);
REGISTER_TEMPLATE("SceneWorldUITitle_001", BuildLockSign);
REGISTER_TEMPLATE("SceneWorldUITitle_001_Activity", BuildLockSign);
REGISTER_TEMPLATE("Element_Cloud_key", BuildKeyIndicator);
REGISTER_TEMPLATE("Element_Cloud_key_Activity", BuildKeyIndicator);
