#pragma once

#include "game/core/module/IService.h"

// A service that carries a status and is handed the services it depends on before it wakes.
class AbstractService : public virtual IService {
public:
    explicit AbstractService(Shared<ISubContextDef> contextDef = {}) : contextDef(std::move(contextDef)) {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}

    EnumServiceStatus Status() const { return status; }
    void SetStatus(EnumServiceStatus value) { status = value; }

    void preAwake();
    void postAwake() { status = EnumServiceStatus::AWAKE; }
    void preStart() { status = EnumServiceStatus::STARTING; }
    void postStart() { status = EnumServiceStatus::STARTED; }
    void preDestroy() { status = EnumServiceStatus::DESTROYING; }
    void postDestroy() { status = EnumServiceStatus::DESTROYED; }

protected:
    // Overridden to fill each dependency field with Require.
    virtual void resolveDependencies() {}

    template <typename T>
    Shared<T> Require() const {
        return RequireService(ServiceKey<T>()).template As<T>();
    }

private:
    Shared<IService> RequireService(const std::string& key) const;
    void initSubContextDef();

    EnumServiceStatus status = EnumServiceStatus::NOT_STARTED;
    Shared<ISubContextDef> contextDef;
};
