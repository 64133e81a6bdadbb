#include "game/core/module/AbstractService.h"

#include "game/core/module/ServiceLocator.h"
#include "game/core/module/ZoException.h"

void AbstractService::preAwake() {
    status = EnumServiceStatus::AWAKING;
    resolveDependencies();
    initSubContextDef();
}

Shared<IService> AbstractService::RequireService(const std::string& key) const {
    if (!ServiceLocator::Instance()->HasService(key)) {
        throw ZoExceptionHelper::CreateException(ZoCoreErrors::SERVICE_DEPENDENCY_NOT_INITIALIZED_OR_NOT_FOUND,
                                                 typeid(*this), {key});
    }
    return ServiceLocator::Instance()->GetService(key);
}

void AbstractService::initSubContextDef() {
    if (!contextDef)
        return;
    contextDef->Init();
    std::string details;
    if (!contextDef->Validate(details))
        throw ZoExceptionHelper::CreateException(ZoCoreErrors::SDK_SUB_CONTEXT_CANNOT_BE_VALIDATED, typeid(*this),
                                                 {details});
}
