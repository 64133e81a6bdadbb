/*
 * Makes the short texts that pop up over the board and runs them until they vanish. Most Create
 * functions only choose a template, a size and a Motion, then go through Create, which writes the
 * text, finds a free place and calls Launch; CreateInfoText places its text itself and calls
 * Launch directly. Launch measures the board area the text will take and starts its tweens through
 * Init. Update then counts the lifetime down, starts the optional flight and the closing squash,
 * and hands over to End.
 */
#include "game/presentation/effects/FloatingText.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/debug/DebugSystem.h"
#include "game/presentation/animation/PosedObject.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/Component_RenderQueueModifier.h"
#include "game/presentation/effects/FloatingTextManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/Localization_TextObjectToggler.h"

namespace {

constexpr float k_secondsToLive = 2;
constexpr float k_fadeOverSeconds = 0.15f;
constexpr float k_pointsScale = 0.85f;
constexpr const char* K_CELEBRATION_TEXT_KEYS[] = {"Misc/Combo_3B", "Misc/Combo_3C", "Misc/Combo_4B", "Misc/Combo_4C",
                                                   "Misc/Combo_5B", "Misc/Combo_6B", "Misc/Combo_8A", "Misc/Combo_8C"};

// 1 for an amount of 1, growing with its logarithm to 1 + `increase` at `largest`.
float ScaleForAmount(int amount, float largest, float increase) {
    // Amounts below 1 count as 1, so the logarithm never goes negative. With 525000 and an
    // increase of 2, 1 point gives 1, about 725 points give 2 and 525000 give 3. There is no upper
    // limit: amounts beyond `largest` grow further.
    return 1 + increase * std::log(static_cast<float>(std::max(amount, 1))) / std::log(largest);
}

float ScaleForPoints(int points) {
    return ScaleForAmount(points, 525000, 2);
}

// 1 to 6 play the short sound, 7 and 8 the medium one, 9 and more the long one. Zero and negative
// amounts also fall to the medium one.
AudioClip EventCurrencySound(int amount) {
    if (amount >= 9)
        return AudioManager::SFX_PointsEarned_Long_2;
    return amount >= 1 && amount <= 6 ? AudioManager::SFX_PointsEarned_Short_2 : AudioManager::SFX_PointsEarned_Medium;
}

// False, with the fault reported, when the template cannot show a text.
bool WriteFloatingText(Ref<SceneObject> object, const std::string& text, TextTypeID type) {
    // A localisation key needs the toggler. Plain text prefers it too, but can fall back to a
    // WorldText on the object itself.
    const auto toggler = object->GetComponentInChildren<Localization_TextObjectToggler>();
    if (type == TextTypeID::LocKey) {
        if (toggler)
            toggler->SetText_ByLocKey(text);
        else
            GuiManager::ErrorMessage(
                "Could not get a Localization_TextObjectToggler component in FloatingText::Create(): " + text +
                ". It needs one.");
        return static_cast<bool>(toggler);
    }
    const auto mesh = object->GetComponent<WorldText>();
    if (toggler)
        toggler->SetText(text);
    else if (mesh)
        mesh->SetText(text);
    else
        GuiManager::ErrorMessage(
            "Could not get a TextMeshPro component or  Localization_TextObjectToggler in FloatingText::Create(): " +
            text + ". It needs one.");
    return toggler || mesh;
}

Vec3 GetPositionForText(Ref<PosedObject> object, Ref<SceneObject> text, TextAppearLocationID location) {
    if (!text) {
        GuiManager::ErrorMessage(
            "Found null text mesh object in TextObjectToggler in FloatingText::GetPositionForText()");
        return Vec3::One();
    }
    const Bounds around = GlobalValues::GetTotalBounds(object->Root());
    // The sum of both half sizes puts the two edges against each other: an object centred at x 2
    // with half width 1 and a text of half width 0.5 give 3.5 for Right. Left and Right change
    // only x, Above and Below only y, and OverlapObject keeps the root's position.
    const Vec3 reach = around.extents + GlobalValues::GetTotalBounds(text).extents;
    Vec3 position = RootPositionOf(*object);
    if (location == TextAppearLocationID::Left || location == TextAppearLocationID::Right)
        position.x = around.center.x + (location == TextAppearLocationID::Left ? -reach.x : reach.x);
    if (location == TextAppearLocationID::Above || location == TextAppearLocationID::Below)
        position.y = around.center.y + (location == TextAppearLocationID::Below ? -reach.y : reach.y);
    return position;
}

// A text rises most of its way at once and then rests there until it fades, so texts that start near each other
// within a text's life would come to rest on top of each other, as "+1+1+11". Each one that a new text may rest on,
// wherever their sideways drifts take them, lifts the new one above it; so does a fog's sign that it would cover,
// which the player reads.
Vec3 StackedPosition(Vec3 position, Vec2 extents, float rise, float drift) {
    constexpr float kGap = 0.04f;
    struct Resting {
        Vec2 center;
        Vec2 extents;
        float drift;
        float at;
    };
    // Shared by all texts made through Create, and kept by value, so an entry stays valid after
    // its text is destroyed.
    static std::vector<Resting> recent;
    const float now = Time::Now();
    // Entries older than a text's basic life go, and so do those from a later time than now, which
    // would otherwise linger if the clock started over.
    std::erase_if(recent, [&](const Resting& text) { return now - text.at > k_secondsToLive || now < text.at; });
    // Overlap is tested where the text will rest, not where it starts. From y 1 with half height
    // 0.2 and rise 0.5 the resting centre is 1.7. An equal text already resting there lifts it to
    // 1.7 + 0.2 + 0.2 + 0.04 = 2.14, and taking the rise off again gives a start at 1.64.
    Vec2 center = position.XY() + Vec2(0, extents.y + rise);
    const std::vector<Rect> signs = FloatingText::FogSigns ? FloatingText::FogSigns() : std::vector<Rect>();
    // The text only ever moves up, past one resting text or sign at a time, so this ends.
    for (bool lifted = true; lifted;) {
        // One lift can push the text into an entry that was already passed in this round, so
        // everything is checked again until a whole round lifts nothing.
        lifted = false;
        for (const Resting& text : recent)
            if (std::abs(text.center.x - center.x) < text.extents.x + text.drift + extents.x + drift &&
                std::abs(text.center.y - center.y) < text.extents.y + extents.y) {
                center.y = text.center.y + text.extents.y + extents.y + kGap;
                lifted = true;
            }
        for (const Rect& sign : signs)
            if (std::abs(sign.Center().x - center.x) < sign.Size().x / 2 + extents.x + drift &&
                std::abs(sign.Center().y - center.y) < sign.Size().y / 2 + extents.y) {
                center.y = sign.max.y + extents.y + kGap;
                lifted = true;
            }
    }
    recent.push_back({center, extents, drift, now});
    return {center.x, center.y - rise, position.z};
}

} // namespace

Ref<FloatingText> FloatingText::Create(const std::string& text, TextTypeID type, const std::string& prefabName,
                                       Vec3 position, Motion motion) {
    // An empty name takes the same error path as a failed template. GetCurrencyFloatingText
    // returns one for a currency without a text, so callers get a null reference back.
    const auto object = prefabName.empty() ? Ref<SceneObject>() : PrefabDB::InstantiatePrefabAt(prefabName, position);
    if (!object) {
        GuiManager::ErrorMessage("Could not instantiate Text from FloatingText::Create(): " + text);
        return {};
    }
    // The text is written before it is placed, because the stacking below measures its bounds.
    if (!WriteFloatingText(object, text, type)) {
        Destroy(object);
        return {};
    }
    // The text grows to its scale as it rises.
    if (const auto renderer = object->GetComponent<Renderer>())
        object->SetPosition(StackedPosition(position, renderer->WorldBounds().extents.XY() * motion.growToScale,
                                            motion.rise, motion.randomX));
    return Launch(object, motion);
}

// Expects the object to stand at its starting position with its text written; both the measured
// area and the rise begin from there.
Ref<FloatingText> FloatingText::Launch(Ref<SceneObject> object, Motion motion) {
    const auto text = object->AddComponent<FloatingText>();
    // From where it starts to where it rests, as drawn at its whole size: it grows about where it stands.
    std::optional<Bounds> drawn;
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsActiveAndEnabled())
            continue;
        if (drawn)
            drawn->Encapsulate(renderer->WorldBounds());
        else
            drawn = renderer->WorldBounds();
    }
    if (drawn) {
        const Vec2 at = object->Position().XY();
        // Scaling happens about the object's position, so the centre's offset from it is scaled
        // too. For a text centred on y 0 with half height 0.3, scale 2 and rise 1, the rest spans
        // 0.4 to 1.6, and the start stretches the area down to -0.6.
        const Vec2 center = at + (drawn->center.XY() - at) * motion.growToScale + Vec2(0, motion.rise);
        const Vec2 half = drawn->extents.XY() * motion.growToScale + Vec2(motion.randomX, 0);
        text->m_takes = Rect{center - half - Vec2(0, motion.rise), center + half};
    }
    // Init comes after the measuring, since it shrinks the object to zero and would leave no size
    // to measure.
    text->Init(motion.rise, motion.randomX, motion.tiltDegrees, motion.growToScale);
    return text;
}

Ref<FloatingText> FloatingText::CreateOverheadSpeech(const std::string& text, const std::string& prefabName,
                                                     Vec3 position, Ref<SceneObject> attachTo) {
    const auto speech = Create(text, TextTypeID::Text, prefabName, position, {0.25f, 0.1f, 2, 1});
    if (speech && attachTo) {
        // Anything below a being's root is mirrored when it turns round.
        const auto speaker = attachTo->GetComponentInChildren<PosedObject>();
        // The parent is set directly and not through Reparent, so the speech keeps its measured
        // area and still counts in RisingOverTheBoard.
        speech->Object()->SetParent(speaker ? speaker->Root() : attachTo);
    }
    return speech;
}

Ref<FloatingText> FloatingText::CreateChainText(const std::string& textLocKey, int chainCount, Vec3 position) {
    // The clamp makes any count valid: 0 and 1 share the first style's name, and a chain of 7 uses
    // the last entry, index 4.
    const auto& styles = FloatingTextManager::ChainTextNames;
    return Create(textLocKey, TextTypeID::LocKey, styles[Math::Clamp(chainCount, 0, Lists::Count(styles) - 1)],
                  position, {1.5f, 0.2f, 22, 1.2f});
}

Ref<FloatingText> FloatingText::CreateCelebrationText(Vec3 position) {
    // The style is drawn separately from the wording and is passed as a chain count; it is already
    // within the clamp's range.
    const int style = GlobalValues::DecorRandomInt(0, Lists::Count(FloatingTextManager::ChainTextNames) - 1);
    return CreateChainText(
        K_CELEBRATION_TEXT_KEYS[GlobalValues::DecorRandomInt(0, Lists::Count(K_CELEBRATION_TEXT_KEYS) - 1)], style,
        position);
}

void FloatingText::CreateDragonPowerUp(Ref<PosedObject> owner, int amount) {
    if (owner)
        CreateDragonPowerUpAtLocation(owner->Object()->Position(), amount);
}

void FloatingText::CreateDragonPowerUpAtLocation(Vec3 position, int amount) {
    // An amount of 1 shows at scale 1, about 65 at 2.5 and 4200 at 4.
    Create("+" + ToText(amount), TextTypeID::Text, "FloatingTextPro_DragonPower_Up", position,
           {1, 0.1f, 0, ScaleForAmount(amount, 4200, 3)});
}

Ref<FloatingText> FloatingText::CreateEventCurrencyAtLocation(Vec3 position, int amount) {
    const auto text = Create("+" + ToText(amount), TextTypeID::Text, "FloatingTextPro_EngagementEventCurrency",
                             position, {1, 0.1f, 0, 1.5f});
    // The sound plays even when no text could be made.
    AudioManager::Play(EventCurrencySound(amount));
    if (const Ref<SceneObject> bar = EventCurrencyBar ? EventCurrencyBar() : nullptr; bar && text)
        text->FlyToPosition(GuiManager::GetWorldPositionOfGUI(bar).XY(), 0.5f);
    return text;
}

Ref<FloatingText> FloatingText::CreateCurrencyFloatingText(const std::string& text, CurrencyID currencyID,
                                                           Vec3 position, int itemLevelForScale) {
    // Each level above the first adds a fifth: level 1 gives 1 and level 3 gives 1.4.
    return Create(text, TextTypeID::Text, FloatingTextManager::GetCurrencyFloatingText(currencyID), position,
                  {0.5f, 0.1f, 6, 1 + 0.2f * (itemLevelForScale - 1)});
}

Ref<FloatingText> FloatingText::CreateBonusPointsText(const std::string& text, int points,
                                                      const std::string& prefabName, Vec3 position, int) {
    return Create(text, TextTypeID::Text, prefabName, position, {0.5f, 0.1f, 6, ScaleForPoints(points)});
}

Ref<FloatingText> FloatingText::CreateObjectMatchedPointsText(int points, const std::string& prefabName,
                                                              Ref<PosedObject> overObject) {
    if (!overObject || Time::RealTime() < _muteUntil)
        return {};
    // The same scale sets the size and the limits of rise and drift, so larger scores spread
    // further. At 525000 points it is 2.55, with a drift of up to 1.275 to either side.
    const float scale = k_pointsScale * ScaleForPoints(points);
    return Create("+" + ToText(points), TextTypeID::Text, prefabName, overObject->PositionTopCenter(),
                  {GlobalValues::DecorRandom(0.5f, scale / 2), scale / 2, 6, scale});
}

Ref<FloatingText> FloatingText::CreateDeathHealedPointsText(int points, const std::string& prefabName, Vec3 position) {
    return Create("+" + ToText(points), TextTypeID::Text, prefabName, position,
                  {GlobalValues::DecorRandom(0.5f, 1), 0.5f, 6, 1});
}

Ref<FloatingText> FloatingText::CreateInfoText(const std::string& text, InfoTextColorID color,
                                               Ref<PosedObject> showOver, TextAppearLocationID location) {
    // With all four switches off the text stays unparented, rises 0.2 and neither drifts nor
    // tilts.
    return CreateInfoText(text, color, showOver, false, false, false, false, location);
}

Ref<FloatingText> FloatingText::CreateInfoText(const std::string& text, InfoTextColorID color,
                                               Ref<PosedObject> showOver, bool parentToObject, bool moveX, bool moveY,
                                               bool rotate, TextAppearLocationID location) {
    if (!showOver)
        return {};
    const auto object =
        PrefabDB::InstantiatePrefab(PrefabDB::GetPrefab("FloatingTextPro_InfoNormal_" + EnumName(color)));
    if (!object) {
        GuiManager::ErrorMessage("Could not instantiate EasyText from FloatingText::CreateInfoText(): " +
                                 EnumName(color));
        return {};
    }
    const auto toggler = object->GetComponentInChildren<Localization_TextObjectToggler>();
    if (!toggler) {
        GuiManager::ErrorMessage("Could not get a Localization_TextObjectToggler in FloatingText::CreateInfoText(): " +
                                 text + ". It needs one.");
        Destroy(object);
        return {};
    }
    toggler->SetText(text);
    // Placed against the object alone: these texts skip StackedPosition, so they neither avoid
    // other texts nor are avoided by them.
    object->SetPosition(GetPositionForText(showOver, toggler->GetActiveTextGameObject(), location));
    if (parentToObject)
        object->SetParent(showOver->IsABeing() ? showOver->Root() : showOver->LocalPositionAnimTarget());
    return Launch(object, {moveY ? GlobalValues::DecorRandom(0.5f, 1) : 0.2f, moveX ? 0.5f : 0, rotate ? 6.f : 0, 1});
}

void FloatingText::MuteFor(float seconds) {
    // The latest call replaces the earlier one: 5 seconds followed at once by 1 second ends after
    // about 1. Only CreateObjectMatchedPointsText looks at it.
    _muteUntil = Time::RealTime() + seconds;
}

std::vector<Rect> FloatingText::RisingOverTheBoard() {
    std::vector<Rect> rising;
    // `m_takes` is fixed at launch and covers the whole path, so it does not shrink as the text
    // rises. It is also empty for a text that had no enabled renderer at launch.
    for (const Ref<FloatingText>& text : Scenes::FindComponents<FloatingText>())
        if (text->m_takes && !text->Done() && text->Object()->IsActiveInHierarchy())
            rising.push_back(*text->m_takes);
    return rising;
}

// Must run before the first Update, which otherwise reports an error and removes the component. It
// sets the lifetime that Update dereferences.
void FloatingText::Init(float riseYDistance, float randomXMovement, float rotationRandomDegrees, float growToScale) {
    m_lifetime = k_secondsToLive;
    Object()->SetLocalRotation(Object()->LocalRotation() +
                               GlobalValues::DecorRandom(-rotationRandomDegrees, rotationRandomDegrees));
    Object()->SetLocalScale({0, 0, 1});
    Tween::ScaleTo(Object(), "Floating Text - Scale Up", 0.5f, growToScale, growToScale);
    Tween::MoveBy(Object(), "Floating Text - Rise", k_secondsToLive,
                  GlobalValues::DecorRandom(-randomXMovement, randomXMovement), riseYDistance, LoopType::None,
                  Ease::OutQuint);
    m_initialized = true;
}

void FloatingText::Update() {
    if (!m_initialized) {
        GuiManager::ErrorMessage("Somehow floating text was made without being initialized.");
        return Destroy(Ref<Component>(this));
    }
    const float left = *m_lifetime -= Time::Delta();
    // The flight fills the last part of the life. After FlyToPosition with 0.5 seconds a new text
    // lives 2.5, so it sets off after 2, when the rise is over. The exchange lets it start once,
    // and a target equal to a default Vec2 counts as no target.
    if (left <= _additionalTravelTime && _targetPosition != Vec2() && !std::exchange(m_startedToMoveToPosition, true))
        Tween::MoveTo(Object(), "", false, _additionalTravelTime, _targetPosition.x, _targetPosition.y);
    // The text leaves by being squashed to zero height, timed to finish just as the lifetime runs
    // out.
    if (left <= k_fadeOverSeconds && !std::exchange(m_startedScaleOut, true))
        Tween::ScaleTo(Object(), "Floating Text - Scale Out", k_fadeOverSeconds, 1, 0);
    if (left <= 0)
        End();
}

void FloatingText::End() {
    if (DebugSystem::PrintObjectDestruction)
        Log::Info("Destroying Floating Text: " + ObjectName());
    // The callback runs first, while the object and its tweens still exist.
    _callback();
    StopAndResetParams();
    // The owner keeps the object here. As the reset cleared `m_initialized`, it must call Init
    // again or keep the component from updating, or the next Update removes it.
    if (_customDestroyFunc)
        return _customDestroyFunc();
    Destroy(Object());
    // Switched off as well, so that the text is hidden at once and RisingOverTheBoard passes over
    // it.
    Object()->SetActive(false);
}

// Stops the tweens so that none goes on moving an object its owner reuses. With the lifetime
// cleared, Done() is true until Init runs again.
void FloatingText::StopAndResetParams() {
    Tweens::Stop(Object());
    m_lifetime.reset();
    m_startedScaleOut = false;
    m_initialized = false;
}

Ref<FloatingText> FloatingText::FlyToPosition(Vec2 worldTarget, float seconds) {
    m_takes.reset();
    _targetPosition = worldTarget;
    _additionalTravelTime = seconds;
    // Lengthens the life instead of replacing it, so the rise is not cut short. Without a lifetime
    // it counts from zero.
    m_lifetime = m_lifetime.value_or(0) + seconds;
    return this;
}

Ref<FloatingText> FloatingText::OverUI(Ref<Widget> widget) {
    m_takes.reset();
    GlobalValues::SetLayerOnAll(Object(), widget->Object()->Layer());
    // This is the origin of the current parent; OverUI does not attach the text to the widget
    // itself.
    Object()->SetLocalPosition({});
    Object()->AddComponent<Component_RenderQueueModifier>()->Init(widget, RenderQueueModifierID::FRONT);
    return this;
}

Ref<FloatingText> FloatingText::Reparent(Ref<SceneObject> parent) {
    m_takes.reset();
    Object()->SetParent(parent);
    Object()->SetLocalPosition({});
    return this;
}

Ref<FloatingText> FloatingText::AddCompleteCallback(Action<> callback) {
    // Holds a single callback: a second call replaces the first.
    _callback = std::move(callback);
    return this;
}
