#pragma once

// Base of a manager that a scene holds. `Instance` finds it and never creates it.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        if (!instance)
            instance = Scenes::FindComponent<T>();
        return instance;
    }
    static bool Exists() { return static_cast<bool>(Instance()); }

protected:
    static inline Ref<T> instance;
};

// Base of a manager that is a plain object. It is made on first use, by a public constructor, and never goes.
template <class T>
class SingletonClass : public Tracked {
public:
    static Ref<T> Instance() {
        static T instance;
        return &instance;
    }
};

// Makes a component on a scene object of its own on first use, and keeps it across scenes. Once that has been
// destroyed, which happens as the application quits, no other is made.
template <class T>
class PersistentHost {
public:
    static Ref<T> Get(const char* objectName) {
        if (!s_host.Life().IsSet()) {
            const Ref<SceneObject> object = SceneObject::CreateInactive(objectName);
            object->KeepAcrossScenes();
            s_host = object->AddComponent<T>();
            object->SetActive(true);
        }
        return s_host;
    }

private:
    static inline Ref<T> s_host;
};

namespace Oxa {

template <class T>
using SingletonClass = ::SingletonClass<T>;

// Despite its name, a plain-object singleton.
template <class T>
class SingletonHideInHierarchy : public ::SingletonClass<T> {
public:
    static Ref<T> GetInstance() { return ::SingletonClass<T>::Instance(); }
};

// A scene singleton that `GetInstance` creates when no scene holds one. Any destruction but that of `Dispose`
// counts as the application quitting, after which `GetInstance` gives nothing.
template <class T>
class Singleton : public ::Singleton<T> {
public:
    static Ref<T> GetInstance() {
        if (applicationIsQuitting)
            return {};
        if (!instance)
            FindOrCreate();
        return instance;
    }

    virtual void Dispose() {
        manualDestroy = true;
        DestroyImmediate(this->Object());
        instance = nullptr;
    }

    void OnDestroy() override {
        if (!std::exchange(manualDestroy, false))
            applicationIsQuitting = true;
    }

protected:
    using ::Singleton<T>::instance;

private:
    static void FindOrCreate() {
        const std::vector<Ref<T>> found = Scenes::FindComponents<T>();
        if (found.size() > 1)
            Log::Error("[Singleton] Something went really wrong - there should never be more than 1 singleton! "
                       "Reopening the scene might fix it.");
        if (!found.empty()) {
            instance = found.front();
            return;
        }
        const Ref<SceneObject> object = SceneObject::CreateInactive("(singleton) " + Demangle(typeid(T).name()));
        object->KeepAcrossScenes();
        instance = object->AddComponent<T>();
        object->SetActive(true);
    }

    static inline bool applicationIsQuitting = false;
    bool manualDestroy = false;
};

} // namespace Oxa
