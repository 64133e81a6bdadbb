#include "game/ui/actions/GameActionManager.h"

namespace Oxa {

Shared<GameAction> GameActionManager::AddGameAction(const std::string& name, const std::string& description,
                                                    const Shared<ActionSequence>& sequence) {
    if (GetActionByName(name) || GetActionByDescription(description))
        return {};
    const auto steps = sequence ? sequence->Clone().As<ActionSequence>() : ActionSequence::Create();
    return m_Actions.emplace_back(MakeShared<GameAction>(GameAction{name, description, steps}));
}

Shared<GameAction> GameActionManager::GetActionByName(const std::string& name) const {
    return Lists::Find(m_Actions, [&](const auto& action) { return action->m_Name == name; });
}

Shared<GameAction> GameActionManager::GetActionByDescription(const std::string& description) const {
    return Lists::Find(m_Actions, [&](const auto& action) { return action->m_Description == description; });
}

std::vector<std::string> GameActionManager::GetAllActionsDescription() const {
    return Lists::Select(m_Actions, [](const auto& action) { return action->m_Description; });
}

} // namespace Oxa
