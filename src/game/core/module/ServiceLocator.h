/*
 * Declares the registry of booted services and the wrapper it stores for each. The template
 * lookups turn a type into its string key and call the string versions, so a service must be
 * registered under the ServiceKey of the same type it is later asked for by. GetService then casts
 * the stored IService to that type.
 */
#pragma once

#include "game/core/module/AbstractService.h"
#include "game/core/module/IService.h"

// The locator's wrapper around one service: keeps the status of an AbstractService in step with its life.
class ServiceDecorator : public IService {
public:
    explicit ServiceDecorator(const Shared<IService>& service);

    void Awake() override;
    void Start() override;
    void Destroy() override;

    const Shared<IService>& getOriginalService() const { return serviceToDecorate; }

    Shared<IService> serviceToDecorate;
    // Empty when the service is not an AbstractService; the status hooks are then skipped.
    Shared<AbstractService> serviceAsAbstractService;

private:
    using StatusHook = void (AbstractService::*)();

    void RunStep(StatusHook before, void (IService::*step)(), StatusHook after);
};

// Boots the game's services and hands them out by the interface they were registered under.
class ServiceLocator : public Tracked {
public:
    using ServiceMap = std::vector<std::pair<std::string, Shared<IService>>>;

    static Ref<ServiceLocator> Instance();

    bool LoadServices(const ServiceMap& services, const ConfigurationFunction& loadPostCallback = {});
    bool BootService(const std::string& serviceKey, const Shared<IService>& service);
    Shared<IService> GetService(const std::string& serviceType) const;
    bool HasService(const std::string& serviceType) const;
    bool IsServiceStarted(const std::string& serviceType) const;
    EnumServiceStatus GetServiceStatus(const std::string& serviceType) const;
    void Destroy();
    bool isBooted() const { return m_booted; }

    template <typename T>
    Shared<T> GetService() const {
        // The string version logs an error for an unregistered key, so ask HasService first where
        // absence is normal.
        return GetService(Key<T>()).template As<T>();
    }
    template <typename T>
    bool HasService() const {
        return HasService(Key<T>());
    }

private:
    template <typename T>
    static const std::string& Key() {
        // One static for each T, so the type name is demangled on the first lookup only and the
        // returned reference stays valid.
        static const std::string key = ServiceKey<T>();
        return key;
    }

    Shared<ServiceDecorator> Find(const std::string& serviceType) const;

    bool firstRun = true;
    bool m_booted = false;
    OrderedMap<std::string, Shared<ServiceDecorator>> serviceDict;
};
