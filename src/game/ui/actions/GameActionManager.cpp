/*
 * Keeps the lookup tables by name and by description in step with the loaded catalogue. Loading
 * and deleting rebuild them from scratch, while adding indexes just the new action. The getters
 * for the catalogue and the descriptions load it on first need; adding does not, and fails until
 * it is there. A second class collects the factories of step kinds.
 */
#include "game/ui/actions/GameActionManager.h"

#include "game/ui/actions/ActionBase.h"

namespace Oxa {

void GameActionManager::InitWhenGameActionRefresh() {
    m_GameActionsData = GameActions::getData();
    InitFindDic();
}

void GameActionManager::InitFindDic() {
    m_GameActionFindByNameDic = m_GameActionFindByDescriptionDic = {};
    m_GameActionsDescription.clear();
    // The tables are emptied before this test, so a failed load leaves no entries of the old
    // catalogue behind.
    if (!m_GameActionsData)
        return;
    for (const Shared<GameAction>& action : m_GameActionsData->m_Actions)
        Index(action);
}

// Name and description are indexed separately, so an action whose name is already taken can still
// be found by its description.
void GameActionManager::Index(const Shared<GameAction>& action) {
    if (!m_GameActionFindByNameDic.TryAdd(action->m_Name, action))
        Log::Info(Format("GameAction 名称重复:{0}", action->m_Name));
    if (m_GameActionFindByDescriptionDic.TryAdd(action->m_Description, action))
        m_GameActionsDescription.push_back(action->m_Description);
    else
        Log::Info(Format("GameAction 描述重复:{0}", action->m_Description));
}

Shared<GameActions> GameActionManager::GameActionsData() {
    if (!m_GameActionsData)
        InitWhenGameActionRefresh();
    return m_GameActionsData;
}

const std::vector<std::string>& GameActionManager::GetAllActionsDescription() {
    // An empty catalogue counts as not loaded and is read again.
    if (!m_GameActionsData || m_GameActionsData->m_Actions.empty())
        InitWhenGameActionRefresh();
    return m_GameActionsDescription;
}

Shared<GameAction> GameActionManager::AddGameAction(const std::string& name, const std::string& des,
                                                    const Shared<ActionSequence>& clone) {
    // Both checks come before the push, so a refused action changes neither the catalogue nor the
    // tables.
    if (!m_GameActionsData || !IsActionNameNotRegisted(name) || !IsActionDescriptionNotRegisted(des))
        return {};
    const auto action = MakeShared<GameAction>(name, des, clone);
    m_GameActionsData->m_Actions.push_back(action);
    Index(action);
    return action;
}

void GameActionManager::Delete(const Shared<GameAction>& action) {
    if (!action)
        return;
    Lists::Remove(m_GameActionsData->m_Actions, action);
    // The full rebuild matters for duplicates: if two actions are named "A", deleting the first
    // makes the second one findable by that name.
    InitFindDic();
}

void GameProtoTypeActionManager::RegistGameAction(const std::string& actionName, createActionDelegate delegateFunc) {
    if (GlobleConfig::IsShowGameProtoTypeActionInitLog())
        Log::Info("Kind of step registered: " + actionName);
    registGameActionCreateDic_.Set(actionName, std::move(delegateFunc));
}

} // namespace Oxa
