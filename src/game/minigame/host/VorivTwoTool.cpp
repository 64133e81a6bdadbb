/*
 * Builds the translated names and descriptions of merge items and runs the flying icon effect. An
 * item whose prefab name ends like a table row takes its text from that row, with the chain name
 * of a related item put in; other items use their own terms or a general description. The effect
 * is a routine that makes icons one by one, sends each along a sampled curve and refreshes the
 * open board as each one lands.
 */
#include "game/minigame/host/VorivTwoTool.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/data/UExt.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/objects/DrawnObject.h"

using namespace MiniGame::VorivTwo;

namespace {

struct NamedAfter {
    const char* ending;
    const char* nameTerm;
    const char* descTerm;
};

// The first matching row wins, so an ending that is itself the tail of a longer one has to stand
// after it.
constexpr NamedAfter kNamedAfter[] = {
    {"Boxed", "Obj/Name/itemBoxed", "Obj/Desc/itemBoxed"},
    {"RewardBox", "Obj/Name/RewarditemBox", "Obj/Desc/RewarditemBox"},
    {"RewardChest", "Obj/Name/RewarditemChest", "Obj/Desc/RewarditemChest"},
};

// The text of `term` of the row whose ending the name has, with the chain name of the item it stands for put in;
// none for a name without such an ending.
std::optional<std::string> NamedAfterText(const std::string& prefabName, const char* NamedAfter::* term) {
    for (const NamedAfter& row : kNamedAfter) {
        if (!prefabName.ends_with(row.ending))
            continue;
        // Cuts the ending off and adds 1: FlowerBoxed leads to Flower1, whose chain name fills the
        // text.
        const std::string base = prefabName.substr(0, prefabName.size() - std::strlen(row.ending)) + "1";
        const Shared<VorivItemConfig> item = VorivItemConfig::Find(base);
        const std::string chain =
            item && !item->locKey_Name.empty() ? ScriptLocalization::Get(item->locKey_Chain) : "???";
        return Text::Replace(ScriptLocalization::Get(row.*term), "{0}", chain);
    }
    return std::nullopt;
}

// An item's name or chain name: the text of a named-after item, else the translation of the item's own term.
std::string NameText(const Shared<VorivItemConfig>& item, std::string VorivItemConfig::* term) {
    if (!item)
        return {};
    // The row's name term serves both callers, so such an item has the same text as its name and
    // as its chain name.
    if (std::optional<std::string> named = NamedAfterText(item->PrefabName, &NamedAfter::nameTerm))
        return *named;
    return ScriptLocalization::Get((*item).*term);
}

// The parameters are taken by value because the routine goes on after its caller has returned; a
// reference could dangle after the first wait.
Routine FlyIcons(std::string prefabName, int times, Ref<SceneObject> parent, Vec3 startPos, Vec3 endPos) {
    const bool energy = prefabName == "VorivTwoEnergy";
    for (int i = 0; i < times; ++i) {
        co_await RealSeconds(0.1f);
        Ref<DrawnObject> worldIcon;
        Ref<SceneObject> icon;
        if (energy) {
            worldIcon = DrawnObject::CreateIcon_ForInWorld(prefabName);
            if (worldIcon)
                icon = worldIcon->Object();
        } else {
            icon = PrefabDB::InstantiatePrefab(prefabName);
        }
        // A template that gives no object uses up its 0.1 s turn, and the remaining icons still
        // fly.
        if (!icon)
            continue;
        // The parent can go away during the wait. The new icon would then have no place, so it is
        // destroyed and the rest are dropped.
        if (!parent) {
            DestroyImmediate(icon);
            co_return;
        }
        icon->SetParent(parent, true);
        icon->SetLocalScale(Vec3::One() * (energy ? 50.0f : 1.2f));
        icon->SetPosition(startPos);
        UExt::ChangeLayer(icon, "UI");
        for (const Ref<SpriteRenderer>& sprite : icon->GetComponentsInChildren<SpriteRenderer>())
            sprite->sortingOrder += 1;
        // The control point lies 2 units below the midpoint. GetBezierPoint weighs it by 0.5 at
        // half way, so the curve dips 1 unit there.
        const Vec3 center = (startPos + endPos) * 0.5f + Vec3(0, -2, 0);
        std::vector<Vec3> path{startPos};
        for (int point = 1; point <= 10; ++point)
            path.push_back(VorivTwoTool::GetBezierPoint(point / 10.0f, startPos, center, endPos));
        const auto along = [icon, path](float t) {
            // Eleven points make ten segments: t 0.25 gives 2.5, half way from point 2 to point 3.
            // At t 1 the limit keeps from at 9, so from + 1 stays inside the path.
            const float at = Math::Clamp01(t) * (path.size() - 1);
            const size_t from = std::min(static_cast<size_t>(at), path.size() - 2);
            icon->SetPosition(Vec3::Lerp(path[from], path[from + 1], at - from));
        };
        // The shrink runs beside the flight and ends at 0.4 s; the callback waits for the full 0.5
        // s.
        Tweens::Sequence(icon)
            .Append(Tweens::Value(icon, 0, 1, 0.5f, along))
            .Join(Tweens::ScaleTo(icon, energy ? 40.0f : 0.9f, 0.4f))
            .AppendCallback([icon] {
                if (icon)
                    DestroyImmediate(icon);
                // Looked up on landing, since the board may have closed during the flight.
                if (VorivTwoBoardView* board = VorivTwoActivity::FindOpenBoard()) {
                    board->HoldRefresh(false);
                    board->RefreshRewardBox();
                    board->RefreshEnergy();
                }
            });
    }
}

} // namespace

std::string VorivTwoTool::GetTranslatedItemName(const Shared<VorivItemConfig>& item) {
    return NameText(item, &VorivItemConfig::locKey_Name);
}

std::string VorivTwoTool::GetTranslatedChainName(const Shared<VorivItemConfig>& item) {
    return NameText(item, &VorivItemConfig::locKey_Chain);
}

std::string VorivTwoTool::GetTranslatedItemDesc(const Shared<VorivItemConfig>& item) {
    if (!item)
        return {};
    if (std::optional<std::string> named = NamedAfterText(item->PrefabName, &NamedAfter::descTerm))
        return *named;
    // Containers and other items each have one term for the top level and one for the levels below
    // it.
    const bool producer = item->CategoryType == VorivItemCategoryType::container;
    const char* term = producer ? (item->IsMaxLevel() ? "Obj/Desc/ItemsMax" : "Obj/Chain/Itemscreate")
                                : (item->IsMaxLevel() ? "Obj/Desc/ItemsMax1" : "Obj/Desc/ItemsGenerally");
    return Text::Replace(ScriptLocalization::Get(term), "{0}", GetTranslatedItemName(item));
}

void VorivTwoTool::CreateVorivTwoItemFlyingEffect(const std::string& prefabName, int times, Ref<SceneObject> parent,
                                                  Vec3 startPos, Vec3 endPos) {
    // A count of 0 still flies one icon, and 25 flies ten.
    Routines::Start(FlyIcons(prefabName, Math::Clamp(times, 1, 10), parent, startPos, endPos));
}

Vec3 VorivTwoTool::GetBezierPoint(float t, Vec3 start, Vec3 center, Vec3 end) {
    const float u = 1 - t;
    // The weights add up to 1: at t 0.5 they are 0.25, 0.5 and 0.25. The curve starts at start and
    // finishes at end, while center only pulls it.
    return start * (u * u) + center * (2 * t * u) + end * (t * t);
}
