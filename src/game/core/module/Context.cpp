#include "game/core/module/Context.h"

namespace {
Shared<Context>& ContextTable() {
    static Shared<Context> table;
    return table;
}
} // namespace

Ref<Context> Context::GetInstance() {
    if (!ContextTable()) {
        ContextTable() = MakeShared<Context>();
        ContextTable()->Init();
    }
    return ContextTable().Get();
}

void Context::Destroy() {
    ContextTable() = nullptr;
}

void Context::CreateContext(const std::string& name, bool overwrite) {
    if (!name.empty() && (overwrite || !contextMap.contains(name)))
        contextMap[name] = KeyValueContainer<std::string, Json>(name);
}

bool Context::HasContext(const std::string& name) const {
    return initialized && contextMap.contains(name);
}

Json Context::GetData(const std::string& contextName, const std::string& key) const {
    return HasContext(contextName) ? contextMap.at(contextName).Get(key) : Json();
}

void Context::PutData(const std::string& contextName, const std::string& key, Json value, bool updateIfExists) {
    if (HasContext(contextName) && !key.empty())
        contextMap.at(contextName).Put(key, std::move(value), updateIfExists);
}

void Context::RemoveData(const std::string& contextName, const std::string& key) {
    if (HasContext(contextName))
        contextMap.at(contextName).Remove(key);
}

bool Context::ContainsData(const std::string& contextName, const std::string& key) const {
    return HasContext(contextName) && contextMap.at(contextName).Contains(key);
}

ContextDataBuilder ContextBuilder::BeginContext(const std::string& name) const {
    Context::GetInstance()->CreateContext(name);
    return ContextDataBuilder(name);
}

ContextDataBuilder& ContextDataBuilder::PutData(const std::string& key, Json value, bool updateIfExists) {
    Context::GetInstance()->PutData(contextName, key, std::move(value), updateIfExists);
    return *this;
}

ContextDataBuilder& ContextDataBuilder::RemoveData(const std::string& key) {
    Context::GetInstance()->RemoveData(contextName, key);
    return *this;
}
