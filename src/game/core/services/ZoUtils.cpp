/*
 * Holds helpers used across the game: a frame-rate counter, version comparison, random player
 * names and the popup for awarded gems. The counter is a component that adds up rates in Update,
 * while its routine turns them into text at a fixed interval; GetFramesPerSecond only reads that
 * text.
 */
#include "game/core/services/ZoUtils.h"

#include "game/core/config/Consts.h"
#include "game/core/globals/GlobalValues.h"
#include "game/core/module/ModuleUtilities.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {
constexpr int kLongestPlayerName = 20;
constexpr int kPlayerNameDigits = 8;

std::vector<int> VersionParts(const std::string& version) {
    // An empty version stands for the running one. Two to four parts are accepted, so "1.2" passes
    // while "1" and "1.2.3.4.5" throw.
    const std::vector<std::string> parts = Text::Split(version.empty() ? AppSettings::version() : version, '.');
    if (parts.size() < 2 || parts.size() > 4)
        throw Error("Not a version number: " + version);
    return Lists::Select(parts, [](const std::string& part) { return Parse::IntOrThrow(part); });
}
} // namespace

void FPSCounterMB::OnCreate() {
    Object()->KeepAcrossScenes();
}

void FPSCounterMB::OnStart() {
    StartRoutine(Sample());
}

void FPSCounterMB::Update() {
    // A frame without elapsed time, as in a pause, is skipped, since the division below needs a
    // positive delta.
    if (Time::Delta() <= 0)
        return;
    // Adds this frame's rate: a delta of 0.02 at scale 1 adds 50. Sample divides the sum by the
    // number of frames.
    accum += Time::Scale() / Time::Delta();
    ++frames;
}

Routine FPSCounterMB::Sample() {
    for (;;) {
        // With no frames counted, the last text stays and a division by zero is avoided.
        if (frames > 0)
            sFPS = ToText(accum / frames, "F" + ToText(Math::Clamp(nbDecimal, 0, 10)));
        accum = 0;
        frames = 0;
        co_await Seconds(frequency);
    }
}

void ZoUtils::CreateFPSCounter() {
    s_fpsCounter = SceneObject::Create("FPSCounter")->AddComponent<FPSCounterMB>();
}

std::string ZoUtils::GetFramesPerSecond() {
    return s_fpsCounter ? s_fpsCounter->FramePerSecond() : "";
}

int ZoUtils::CompareAppVersions(const std::string& a, const std::string& b) {
    // Parts compare as numbers from the left, so "1.10" is above "1.9". If one version is the
    // start of the other, the shorter is lower: "1.2" against "1.2.0" gives -1.
    const auto order = VersionParts(a) <=> VersionParts(b);
    return (order > 0) - (order < 0);
}

std::string ZoUtils::GenerateRandomPlayerName() {
    const std::string name =
        ScriptLocalization::Get(k_dragonNameBaseLocKey + ToText(GlobalValues::RandomInt(0, k_maxDragonNameIndex)));
    // The limit applies to the base name and the digits together: a base of 12 characters keeps
    // all 8 digits, while one of 15 keeps only 5.
    return Text::Truncate(Text::Replace(name, "\"", "") + Digest::NewGuid().substr(0, kPlayerNameDigits),
                          kLongestPlayerName);
}

void ZoUtils::ShowGemsAwardedPopup(int gemAmount, int, int, bool is30DayOffer) {
    const auto withAmount = [&](const char* term) { return Format(ScriptLocalization::Get(term), gemAmount); };
    // Captures the flag by value because it runs when the popup closes, after this function has
    // returned. The daily pass panel opens only for a 30-day offer while the pass is held.
    const Action<> closed = [is30DayOffer] {
        if (is30DayOffer && s_dailyPassHeld && s_dailyPassHeld())
            UIManager::Instance()->OpenUIPanel(Consts::UIPanel_DailyPassCollect, UIShowLayer::PopupNear);
    };
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        withAmount("Script/GemCredit_Header"),
        withAmount(is30DayOffer ? "Script/GemCredit_Friends_Body" : "Script/GemCredit_Body"),
        ScriptLocalization::Get("Script/Button_Okay"), true, closed));
}
