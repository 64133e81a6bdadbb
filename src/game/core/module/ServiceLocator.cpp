/*
 * Boots services, wraps each in a ServiceDecorator and finds them again by key. LoadServices hands
 * its list to BootService entry by entry, which runs Awake and Start through the decorator before
 * storing it; the lookups and Destroy work from that dictionary. The decorator surrounds each step
 * with status hooks when the service is an AbstractService.
 */
#include "game/core/module/ServiceLocator.h"

#include "game/core/module/IService.h"

ServiceDecorator::ServiceDecorator(const Shared<IService>& service)
    : serviceToDecorate(service), serviceAsAbstractService(service.As<AbstractService>()) {}

void ServiceDecorator::Awake() {
    RunStep(&AbstractService::preAwake, &IService::Awake, &AbstractService::postAwake);
}

void ServiceDecorator::Start() {
    RunStep(&AbstractService::preStart, &IService::Start, &AbstractService::postStart);
}

void ServiceDecorator::Destroy() {
    RunStep(&AbstractService::preDestroy, &IService::Destroy, &AbstractService::postDestroy);
}

// Member pointers let the three life steps share one order. If the step throws, the `after` hook
// does not run.
void ServiceDecorator::RunStep(StatusHook before, void (IService::*step)(), StatusHook after) {
    if (serviceAsAbstractService)
        (*serviceAsAbstractService.*before)();
    (*serviceToDecorate.*step)();
    if (serviceAsAbstractService)
        (*serviceAsAbstractService.*after)();
}

Ref<ServiceLocator> ServiceLocator::Instance() {
    static ServiceLocator locator;
    return &locator;
}

bool ServiceLocator::LoadServices(const ServiceMap& services, const ConfigurationFunction& loadPostCallback) {
    // List order is boot order, so a service can find those listed before it during its own Awake.
    // The result is ignored: a null or already registered entry is skipped and the rest go on.
    for (const auto& [key, service] : services)
        BootService(key, service);
    // Comes before the callback, which therefore already sees isBooted() as true on the first
    // load.
    if (std::exchange(firstRun, false))
        m_booted = true;
    return !loadPostCallback || loadPostCallback();
}

bool ServiceLocator::BootService(const std::string& serviceKey, const Shared<IService>& service) {
    if (!service || serviceKey.empty() || HasService(serviceKey))
        return false;
    const auto decorator = MakeShared<ServiceDecorator>(service);
    decorator->Awake();
    decorator->Start();
    // Stored only after Start returns, so a service is not found under its key during its own
    // Awake and Start, and one that throws stays unregistered.
    serviceDict.Add(serviceKey, decorator);
    return true;
}

Shared<ServiceDecorator> ServiceLocator::Find(const std::string& serviceType) const {
    return serviceDict.Get(serviceType);
}

Shared<IService> ServiceLocator::GetService(const std::string& serviceType) const {
    if (const auto decorator = Find(serviceType))
        return decorator->getOriginalService();
    if (!serviceType.empty())
        Log::Error("i_serviceType name:" + serviceType);
    return {};
}

bool ServiceLocator::HasService(const std::string& serviceType) const {
    return serviceDict.ContainsKey(serviceType);
}

bool ServiceLocator::IsServiceStarted(const std::string& serviceType) const {
    const auto decorator = Find(serviceType);
    // A service that is not an AbstractService has no status to ask; being registered, which
    // follows its Start, counts as started.
    return decorator &&
           (!decorator->serviceAsAbstractService || GetServiceStatus(serviceType) == EnumServiceStatus::STARTED);
}

EnumServiceStatus ServiceLocator::GetServiceStatus(const std::string& serviceType) const {
    const auto decorator = Find(serviceType);
    return decorator && decorator->serviceAsAbstractService ? decorator->serviceAsAbstractService->Status()
                                                            : EnumServiceStatus::NOT_STARTED;
}

void ServiceLocator::Destroy() {
    for (const Shared<ServiceDecorator>& decorator : serviceDict.Values())
        decorator->Destroy();
    m_booted = false;
}
