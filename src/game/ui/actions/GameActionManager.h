#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/ui/actions/GameActions.h"

namespace Oxa {
class ActionBase;
}
namespace Oxa {
class ActionSequence;
}

namespace Oxa {

// Loads the catalogue of game actions and finds them by name or description. The first of either wins.
class GameActionManager : public SingletonHideInHierarchy<GameActionManager> {
public:
    static void InitWhenEngineStart() { GetInstance()->InitWhenGameActionRefresh(); }
    void InitWhenGameActionRefresh();
    Shared<GameActions> GameActionsData();

    const std::vector<std::string>& GetAllActionsDescription();
    Shared<GameAction> GetActionByName(const std::string& name) const { return m_GameActionFindByNameDic.Get(name); }
    Shared<GameAction> GetActionByDescription(const std::string& des) const {
        return m_GameActionFindByDescriptionDic.Get(des);
    }
    bool IsActionNameNotRegisted(const std::string& name) const { return !GetActionByName(name); }
    bool IsActionDescriptionNotRegisted(const std::string& des) const { return !GetActionByDescription(des); }

    // These change the catalogue in memory only. Adding gives none when the name or the description is taken.
    Shared<GameAction> AddGameAction(const std::string& name, const std::string& des,
                                     const Shared<ActionSequence>& clone = {});
    void DeleteGameActionByName(const std::string& name) { Delete(GetActionByName(name)); }
    void DeleteGameActionByDescription(const std::string& des) { Delete(GetActionByDescription(des)); }

private:
    void InitFindDic();
    void Index(const Shared<GameAction>& action);
    void Delete(const Shared<GameAction>& action);

    Shared<GameActions> m_GameActionsData;
    OrderedMap<std::string, Shared<GameAction>> m_GameActionFindByNameDic;
    OrderedMap<std::string, Shared<GameAction>> m_GameActionFindByDescriptionDic;
    std::vector<std::string> m_GameActionsDescription;
};

// The factories of step kinds that a tool may offer, by display name.
class GameProtoTypeActionManager : public SingletonHideInHierarchy<GameProtoTypeActionManager> {
public:
    using createActionDelegate = std::function<Shared<ActionBase>()>;

    void RegistGameAction(const std::string& actionName, createActionDelegate delegateFunc);
    const auto& GetRegistGameActionCreateDic() const { return registGameActionCreateDic_; }

private:
    OrderedMap<std::string, createActionDelegate> registGameActionCreateDic_;
};

// The switch for logging the registration of step kinds.
struct GlobleConfig {
    static bool IsShowGameProtoTypeActionInitLog() { return show_Game_ProtoTypeAction_Init_Log; }

    static constexpr bool DEFAULT_SHOW_GAME_PROTOTYPEACTION_INIT_LOG = false;
    static constexpr const char* show_Game_ProtoTypeAction_Init_Log_Key = "SHOW_GAME_PROTOTYPEACTION_INIT_LOG";
    static constexpr bool show_Game_ProtoTypeAction_Init_Log = DEFAULT_SHOW_GAME_PROTOTYPEACTION_INIT_LOG;
};

} // namespace Oxa
