/*
 * Picks a random line of a category and shows it in a bubble over the speaker. LoadShouts has to
 * fill ShoutSets from the config table before GetShout can find a line. Each bubble, once created,
 * goes through KeepClearOfSigns, which leaves it, moves it below the speaker or removes it.
 */
#include "game/creatures/behaviour/Shouts.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/fog/FogSigns.h"
#include "game/world/globals/Globals.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// How far a speech bubble rises over its life, as the speech's own motion has it, and the gap it keeps.
constexpr float kSpeechRise = 0.25f;
constexpr float kSpeechGap = 0.1f;

// Widens the rectangle by what is really visible, leaving out graphics that are disabled or fully
// transparent. It stays empty when nothing shows, and the caller then leaves the bubble alone.
void AddDrawnBounds(Ref<SceneObject> part, std::optional<Rect>& drawn) {
    if (!part || !part->IsActiveInHierarchy())
        return;
    for (const Ref<Graphic>& graphic : part->GetComponentsInChildren<Graphic>())
        if (graphic->IsActiveAndEnabled() && graphic->Alpha() > 0) {
            const Rect world = graphic->WorldBounds().ToRect();
            drawn = drawn ? drawn->Union(world) : world;
        }
}

// A bubble that would cover a fog's sign, which the player reads, goes under the speaker's feet instead; where that
// covers one too, the line is not said.
void KeepClearOfSigns(Ref<SceneObject> speech, Ref<DrawnObject> speaker) {
    const std::vector<Rect> signs = FogSignsDrawn();
    if (signs.empty())
        return;
    // The bubble grows from nothing: it is measured at its full size.
    const Vec3 growing = speech->LocalScale();
    speech->SetLocalScale({1, 1, growing.z});
    std::optional<Rect> drawn;
    AddDrawnBounds(speech, drawn);
    speech->SetLocalScale(growing);
    if (!drawn)
        return;
    const auto clear = [&signs](Rect bubble) {
        return std::ranges::none_of(signs, [&bubble](const Rect& sign) { return sign.Overlaps(bubble); });
    };
    const Vec2 rise(0, kSpeechRise);
    // Covers the bubble's whole way up, not just its start: one from 2 to 3 in height is tested
    // from 2 to 3.25.
    const Rect above(drawn->min, drawn->max + rise);
    if (clear(above))
        return;
    // Puts the top of that swept area just below the feet. With feet at 0 and a top of 3.25 the
    // drop is -3.35, and the area then reaches up to -0.1.
    const float drop = speaker->RootPosition().y - kSpeechGap - above.max.y;
    if (!clear(Rect(above.min + Vec2(0, drop), above.max + Vec2(0, drop)))) {
        // Hidden at once, so that it is not drawn even if the destruction takes effect later.
        speech->SetActive(false);
        Destroy(speech);
        return;
    }
    speech->SetPosition(speech->Position() + Vec3(0, drop, 0));
}

} // namespace

void Shouts::LoadShouts() {
    // Cleared first, as AddShout only appends and a second load would double the lines.
    ShoutSets.clear();
    for (const ConfigRow& row : ConfigService::GetTable(k_DataResourceFileName))
        if (!row.GetString("Category").empty())
            AddShout(row);
}

void Shouts::AddShout(const ConfigRow& row) {
    const auto category = EnumParse<ShoutCategoryID>(row.GetString("Category"));
    // A misspelt category ends the loading, whereas a row with an empty one is merely skipped.
    if (!category)
        throw Error("Shouts: there is no category " + row.GetString("Category"));
    ShoutSets[*category].push_back(row.GetString("Loc Key"));
}

std::string Shouts::GetShout(ShoutCategoryID category) {
    // The quotation marks keep a found line from ever being empty, so an empty result means that
    // the category has none, and Shout relies on that.
    if (const auto* lines = ShoutSets.Find(category))
        return '"' + ScriptLocalization::Get(Globals::DecorRandomElement(*lines)) + '"';
    GuiManager::ErrorMessage("No shout exists of category: " + EnumName(category));
    return "";
}

void Shouts::Shout(ShoutCategoryID category, ShoutPrefabID style, Ref<DrawnObject> speaker) {
    if (const std::string line = GetShout(category); !line.empty())
        Shout(line, style, speaker);
}

void Shouts::Shout(const std::string& text, ShoutPrefabID style, Ref<DrawnObject> speaker) {
    if (const auto speech = FloatingText::CreateOverheadSpeech(text, EnumName(style), speaker->PositionTopCenter(),
                                                               speaker->LocalPositionAnimTarget()))
        KeepClearOfSigns(speech->Object(), speaker);
}
