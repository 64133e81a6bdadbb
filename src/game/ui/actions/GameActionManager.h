#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/ui/actions/ActionBase.h"

namespace Oxa {

// A named animation script.
struct GameAction {
    std::string m_Name;
    std::string m_Description;
    Shared<ActionSequence> m_Action;
};

// The catalogue of game actions. Names and descriptions are both unique.
class GameActionManager : public SingletonClass<GameActionManager> {
public:
    // Stores a copy of the sequence. None when the name or the description is taken.
    Shared<GameAction> AddGameAction(const std::string& name, const std::string& description,
                                     const Shared<ActionSequence>& sequence = {});
    Shared<GameAction> GetActionByName(const std::string& name) const;
    Shared<GameAction> GetActionByDescription(const std::string& description) const;
    std::vector<std::string> GetAllActionsDescription() const;
    void DeleteGameActionByName(const std::string& name) { std::erase(m_Actions, GetActionByName(name)); }
    void DeleteGameActionByDescription(const std::string& text) { std::erase(m_Actions, GetActionByDescription(text)); }

private:
    std::vector<Shared<GameAction>> m_Actions;
};

// The factories of step kinds, by display name.
class GameProtoTypeActionManager : public SingletonClass<GameProtoTypeActionManager> {
public:
    using Factory = std::function<Shared<ActionBase>()>;

    void RegistGameAction(const std::string& actionName, Factory factory) {
        m_factories[actionName] = std::move(factory);
    }
    const std::map<std::string, Factory>& GetRegistGameActionCreateDic() const { return m_factories; }

private:
    std::map<std::string, Factory> m_factories;
};

} // namespace Oxa
