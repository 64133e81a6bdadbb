/*
 * Builds the template "HomeAreaRoot": a tree of scene objects holding a fountain, two trees and a
 * tidying spot, each on an islet of its own. Small helpers place a picture at a wanted width and
 * make it answer taps through DrawnTouchObject, whose operation names tie the scenery to its
 * features. The handles to what must change later are kept in HomeDecorations on the root. That
 * component has no logic of its own, so locks, arrows and effects stay as they are built here
 * until other code switches them.
 */
#include "game/creatures/camp/HomeDecorations.h"

#include "game/creatures/camp/Component_MonthlyCardGems.h"
#include "game/creatures/camp/DrawnTouchObject.h"
#include "game/economy/currency/CurrencyStorage_FixUp.h"
#include "game/events/collections/Effect_TumlinsTree.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/maps/TumlinsTowerEffect.h"
#include "game/events/maps/TumlinsTowerSystem.h"

// The islets that float in the open sky beside the camp.
namespace {

constexpr const char* k_layer = "Default";

Ref<SpriteRenderer> AddPicture(Ref<SceneObject> parent, const std::string& picture, float width, Vec2 place,
                               int order) {
    const auto sprite = SpriteRenderer::Create(picture, parent, picture, k_layer, order);
    // Scales the picture to the wanted width whatever its own size: one 4 wide asked to be 2 wide
    // gets 0.5. The floor of 0.01 keeps a picture without width from causing a division by zero.
    sprite->Object()->SetLocalScale(width / std::max(sprite->picture.WorldRect().Size().x, 0.01f));
    sprite->Object()->SetLocalPosition(place);
    return sprite;
}

Ref<SceneObject> AddIslet(Ref<SceneObject> parent, const std::string& name, Vec2 place) {
    const auto islet = SceneObject::Create(name, parent);
    islet->SetLocalPosition(place);
    // Order -2 puts the ground behind everything else on the islet: the main pictures use -1,
    // icons 0 and the arrow 1.
    AddPicture(islet, "Camp_Islet", 3.6f, {}, -2);
    return islet;
}

// Makes a picture answer taps. Without an operation it only bounces.
Ref<DrawnTouchObject> MakeTouchable(Ref<SpriteRenderer> sprite, const std::string& operation = "") {
    // The collider goes on before the touch component, whose OnCreate looks for one when the debug
    // checks are on. AddPicture has set scale and position by then, which OnCreate records as the
    // resting state.
    const auto collider = sprite->Object()->AddComponent<BoxCollider>();
    collider->size = sprite->picture.WorldRect().Size();
    // The box follows the picture's centre, which need not be the object's origin.
    collider->offset = sprite->picture.WorldRect().Center();
    const auto touch = sprite->Object()->AddComponent<DrawnTouchObject>();
    touch->TouchEventFuncName = operation;
    return touch;
}

void AddFountain(Ref<SceneObject> parent, Vec2 place) {
    const auto islet = AddIslet(parent, "Fountain", place);
    const auto fountain = islet->AddComponent<Component_MonthlyCardGems>();
    MakeTouchable(AddPicture(islet, "Wonder_Water", 2, {}, -1), "Event_TouchMonthlyGems");
    fountain->m_receiveRender = AddPicture(islet, "GemPack_2", 0.9f, {0, 1.2f}, 0);
    fountain->m_unRender = AddPicture(islet, "Fx_Sparkle", 0.4f, {0, 1.2f}, 0);
    fountain->m_receiveParticle = AddPicture(islet, "Glow", 2, {0, 1.2f}, -1)->Object();
    fountain->m_LightParticle = AddPicture(islet, "Rays", 2.6f, {0, 1.2f}, -1)->Object();
    // The fountain starts out with only m_unRender showing; UpdateMonthlyGemsInCampFountain
    // switches the parts from then on.
    for (const auto& part :
         {fountain->m_receiveRender->Object(), fountain->m_receiveParticle, fountain->m_LightParticle})
        part->SetActive(false);
}

// The club tree opens the league window, or its warm-up while the camp is too weak for clubs; its lock shows until
// then. The Tumlins tree takes objects dropped on it once the camp is strong enough, and shows its lock until then
// and an arrow the first time it opens.
void AddTrees(HomeDecorations& camp) {
    // Parent for the tower effect, which needs an object to live on but is not to be active in the
    // camp.
    const auto hidden = SceneObject::CreateInactive("Unused", camp.HomeAreaDecoration);
    const auto clubIslet = AddIslet(camp.hideDecorationRoot, "LeagueTree", {-26.5f, 6.5f});
    camp.leagueTree = AddPicture(clubIslet, "Gold_Tree_4", 2.2f, {0, 0.9f}, -1);
    MakeTouchable(camp.leagueTree, "ClickLeagueTree");
    camp.leagueLock = AddPicture(clubIslet, "Icon_Lock", 0.7f, {0.7f, 0.4f}, 0)->Object();
    camp.tumlinsTowerEffect = hidden->AddComponent<TumlinsTowerEffect>();

    const auto islet = AddIslet(camp.hideDecorationRoot, "TumlinsTree", {-19, 8.5f});
    camp.tumlinsTreeEffect = islet->AddComponent<Effect_TumlinsTree>();
    const auto tree = AddPicture(islet, "Wonder_Tree", 2.4f, {}, -1);
    camp.tumlinsTreeEffect->skeletonAnimation = tree;
    tree->Object()->SetTag("TumlinsTree");
    camp.tumlinsTreeDrawnObject = MakeTouchable(tree, "ClickTumlinsTree");
    camp.icon_TumlinsTree_Lock = AddPicture(islet, "Icon_Lock", 0.7f, {0.8f, 0.5f}, 0)->Object();
    camp.tumlinsTree_Arrow = AddPicture(islet, "TumlinsTree_Arrow", 0.6f, {0, 2.4f}, 1)->Object();
    // The lock above starts visible and the arrow hidden, which is the state of a tree not yet
    // opened.
    camp.tumlinsTree_Arrow->SetActive(false);
}

void BuildHomeArea(Ref<SceneObject> root) {
    root->AddComponent<CurrencyStorage_FixUp>();
    HomeDecorations& camp = *root->AddComponent<HomeDecorations>();
    camp.HomeAreaDecoration = SceneObject::Create("HomeAreaDecoration", root);
    // The two trees hang below this root, while the fountain and the tidying spot hang directly
    // below HomeAreaDecoration. Switching this root off therefore hides the trees and leaves the
    // others.
    camp.hideDecorationRoot = SceneObject::Create("Scenery", camp.HomeAreaDecoration);
    // This root and the two after it are made empty; the template only provides them as handles.
    camp.Land_P3AreaDecoration = SceneObject::Create("PremiumLand3", camp.HomeAreaDecoration);
    camp.OldShowLandTF = SceneObject::Create("OldPremiumLand", camp.HomeAreaDecoration);
    camp.NewPremiumLandTF = SceneObject::Create("NewPremiumLand", camp.HomeAreaDecoration);
    AddFountain(camp.HomeAreaDecoration, {-23.5f, 11});
    AddTrees(camp);
    camp.organize_PropsObj = AddIslet(camp.HomeAreaDecoration, "OrganizeProps", {-14, 6});
    MakeTouchable(AddPicture(camp.organize_PropsObj, "Element_Organize_1", 1.4f, {}, -1), "ClickOrganize_PropsLand");
    // The HUD's tidying button has taken its place.
    camp.organize_PropsObj->SetActive(false);
}

} // namespace

REGISTER_TEMPLATE("HomeAreaRoot", BuildHomeArea);
