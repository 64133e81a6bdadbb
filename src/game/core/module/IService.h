#pragma once

NAMED_ENUM(EnumServiceStatus, NOT_STARTED = 0, AWAKING = 1, AWAKE = 2, STARTING = 3, STARTED = 4, DESTROYING = 5,
           DESTROYED = 6);

// A long-lived service, booted once by the ServiceLocator.
class IService {
public:
    virtual ~IService() = default;
    virtual void Awake() = 0;
    virtual void Start() = 0;
    virtual void Destroy() = 0;
};

// A service's description of the named-context entries it needs.
class ISubContextDef {
public:
    virtual ~ISubContextDef() = default;
    virtual void Init() = 0;
    virtual bool Validate(std::string& details) = 0;
};

using ConfigurationFunction = std::function<bool()>;

// The readable name of a type: the key of a service, and the source named in a module error.
std::string ModuleTypeName(const std::type_info& type);

template <typename T>
std::string ServiceKey() {
    return ModuleTypeName(typeid(T));
}
