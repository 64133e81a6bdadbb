#pragma once

#include "game/ui/actions/ActionBase.h"

namespace Oxa {

// A named animation script.
struct GameAction {
    GameAction() = default;
    // Keeps a copy of the sequence.
    GameAction(std::string name, std::string description, const Shared<ActionSequence>& sequence = {});

    std::string m_Name;
    std::string m_Description;
    Shared<ActionSequence> m_Action = ActionSequence::Create();
};

// The catalogue of game actions, as content/data/OXAData/GameActions.json holds it (see docs/interface.md).
struct GameActions {
    static constexpr const char* DataFilePath = "Resources/OXAData";
    static constexpr const char* DataFileName = "GameActions.asset";

    // None when there is no such file.
    static Shared<GameActions> getData();
    static Shared<GameActions> FromJson(const Json& catalogue);
    // Throws for a kind that does not exist.
    static Shared<ActionBase> ReadStep(const Json& step);

    std::vector<Shared<GameAction>> m_Actions;
};

} // namespace Oxa
