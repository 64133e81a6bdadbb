/*
 * Builds the catalogue of game actions from JSON. getData finds the asset and hands it to
 * FromJson, which makes one GameAction for each entry and lets its sequence configure itself.
 * ReadStep turns a single step object into the class that a table lists for its kind, then
 * configures it.
 */
#include "game/ui/actions/GameActions.h"

#include "game/core/assets/AssetLoaderService.h"
#include "game/ui/actions/ActionSteps.h"

namespace Oxa {

namespace {

// Gives the factories one signature that returns the base type, so the table can hold plain
// function pointers.
template <class Step>
Shared<ActionBase> MakeStep() {
    return Step::Create();
}

// A new kind of step needs a row here before data can name it. The match is exact, including case.
constexpr std::pair<std::string_view, Shared<ActionBase> (*)()> kStepKinds[] = {
    {"Sequence", MakeStep<ActionSequence>},
    {"Wait", MakeStep<Action_Common_DelayTime>},
    {"Log", MakeStep<Action_Common_CustomLog>},
    {"Activate", MakeStep<Action_GameObject_ActivateOrDeActivate>},
    {"Move", MakeStep<Action_Transform_Move>},
    {"Rotate", MakeStep<Action_Transform_Rotate>},
    {"Scale", MakeStep<ActionScale>},
    {"Fade", MakeStep<Action_CanvasGroup_Fade>},
    {"CreateWindow", MakeStep<Action_Common_CreateWindow>},
    {"RemoveWindow", MakeStep<Action_Common_RemoveWindow>},
    {"NotifyWindow", MakeStep<Action_Common_NotifyWindowRunOutAction>},
    {"ChangeScene", MakeStep<Action_Common_ChangeScene>},
    {"Destroy", MakeStep<Action_GameObject_Destory>},
};

} // namespace

GameAction::GameAction(std::string name, std::string description, const Shared<ActionSequence>& sequence)
    : m_Name(std::move(name)), m_Description(std::move(description)) {
    // Without a sequence, m_Action keeps the empty one from its default initializer, so the flags
    // below always have an object to be set on.
    if (sequence)
        m_Action = sequence->Clone().As<ActionSequence>();
    m_Action->showParallelProperty_ = m_Action->showDelayTime_ = false;
}

Shared<GameActions> GameActions::getData() {
    // The constants give "OXAData/GameActions": the leading folder and the extension are cut off
    // for the loader.
    const std::string path =
        Text::Replace(DataFilePath, "Resources/", "") + "/" + Text::Replace(DataFileName, ".asset", "");
    const std::optional<Json> catalogue = AssetLoaderService::GetScriptObject(path);
    return catalogue ? FromJson(*catalogue) : nullptr;
}

Shared<GameActions> GameActions::FromJson(const Json& catalogue) {
    const auto data = MakeShared<GameActions>();
    for (const Json& entry : catalogue["actions"].Items()) {
        const auto action = MakeShared<GameAction>(entry["name"].AsString(), entry["description"].AsString());
        // The sequence gets the whole entry, so its own settings sit beside the name and the
        // description.
        action->m_Action->Configure(entry);
        data->m_Actions.push_back(action);
    }
    return data;
}

Shared<ActionBase> GameActions::ReadStep(const Json& step) {
    for (const auto& [kind, make] : kStepKinds) {
        if (kind != step["kind"].AsString())
            continue;
        const Shared<ActionBase> made = make();
        made->Configure(step);
        return made;
    }
    throw Error("No such kind of step: " + step["kind"].AsString());
}

} // namespace Oxa
