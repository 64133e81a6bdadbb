/*
 * Reads the mini-game's sound table from JSON and plays its entries at a volume made of three
 * factors. FromJson builds the asset, Init keeps it in a static member, and the lookups by slot
 * name and by item level both end in the PlayEffectClip that takes clip data. A missing asset,
 * slot or clip means silence, not an error, so callers need no checks of their own.
 */
#include "game/minigame/engine/AudioSystem.h"

#include "game/minigame/engine/VorivTwoSystem.h"
#include "game/presentation/audio/AudioService.h"

namespace MiniGame::VorivTwo {

namespace {

AudioClipData ReadClip(const Json& json) {
    AudioClipData data;
    // Anything but an object gives an entry at volume 1 without a clip, which PlayEffectClip
    // passes over.
    if (!json.IsObject())
        return data;
    data.volumn = json.Has("volumn") ? json["volumn"].AsFloat(1) : 1;
    data.audioClip = AudioClip(json["clip"].AsString());
    return data;
}

} // namespace

const std::vector<std::string>& AudioClipSO::SlotNames() {
    // These spellings are the keys in the JSON and the names callers pass to PlayEffectClip.
    // FromJson loads only the slots listed here, so a new sound needs its name added. The list is
    // built once, so the returned reference stays valid.
    static const std::vector<std::string> names = {"Tap_Eliminate",
                                                   "Produce",
                                                   "Produce_Bubble",
                                                   "Break_Initial",
                                                   "Break_Box",
                                                   "Use_Coins",
                                                   "voriv_tips",
                                                   "Recharge",
                                                   "Produce_EXP",
                                                   "Break_Cobweb",
                                                   "Break_Bubble",
                                                   "put_down",
                                                   "Get_EXP",
                                                   "Get_Coins",
                                                   "Get_Gems",
                                                   "Get_Energy",
                                                   "Get_Reward",
                                                   "Get_Good",
                                                   "Button",
                                                   "Window_Open",
                                                   "Window_Close",
                                                   "Get_EXPReward",
                                                   "Shop_Buy",
                                                   "moveHomePage",
                                                   "getNewVorivItem",
                                                   "unlockSellReturnBtn",
                                                   "unlockStorePackOne",
                                                   "taskFinishFlyNear",
                                                   "taskFinishFlyFar",
                                                   "finishTaskAndGetStar",
                                                   "chainBookOpen",
                                                   "boxGetReward",
                                                   "btn_Receive",
                                                   "spinReward",
                                                   "chest_open",
                                                   "chest_reward_show",
                                                   "complete"};
    return names;
}

// The result is not null: input that is no object gives an asset with no slots and a main volume
// of 1.
Shared<AudioClipSO> AudioClipSO::FromJson(const Json& json) {
    auto asset = MakeShared<AudioClipSO>();
    if (!json.IsObject())
        return asset;
    asset->MainVolumn = json.Has("MainVolumn") ? json["MainVolumn"].AsFloat(1) : 1;
    for (const std::string& name : SlotNames()) {
        if (json.Has(name))
            asset->slots.Set(name, ReadClip(json[name]));
    }
    // Position carries meaning here: the first entry belongs to item level 1. A malformed entry is
    // still added, as a silent one, so the levels after it don't shift.
    for (const Json& entry : json["Composites"].Items())
        asset->Composites.push_back(ReadClip(entry));
    return asset;
}

void AudioSystem::PlayEffectClip(const AudioClipData* audioData, float globalAudioVolumn) {
    if (!audioData || !audioData->audioClip || !VorivTwoSystem::AudioEffectOn())
        return;
    // The factors multiply: a main volume of 0.5, a caller's 0.8 and a clip's 0.5 give 0.2.
    // Without an asset the main factor is 1, since a caller may pass clip data of its own.
    const float volume = (AudioClipSO ? AudioClipSO->MainVolumn : 1) * globalAudioVolumn * audioData->volumn;
    // The full name is needed because plain AudioSystem means this class here.
    Oxa::Audio::AudioSystem::PlayOnce(audioData->audioClip, volume);
}

void AudioSystem::PlayEffectClip(const std::string& slot, float globalAudioVolumn) {
    PlayEffectClip(AudioClipSO ? AudioClipSO->Slot(slot) : nullptr, globalAudioVolumn);
}

void AudioSystem::PlayVorivSound(int itemLevel, float globalAudioVolumn) {
    // The check for an empty list must come before the lookup, or the last index would be −1.
    if (!VorivTwoSystem::AudioEffectOn() || !AudioClipSO || AudioClipSO->Composites.empty())
        return;
    const int index = itemLevel - 1;
    if (index < 0)
        return;
    const int last = static_cast<int>(AudioClipSO->Composites.size()) - 1;
    // With three entries, level 2 plays index 1 and level 5 asks for index 4 but gets index 2.
    PlayEffectClip(&AudioClipSO->Composites[std::min(index, last)], globalAudioVolumn);
}

} // namespace MiniGame::VorivTwo
