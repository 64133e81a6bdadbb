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

// The one object of a plain manager's class. It is made on first use, by a public constructor, and lasts as long as the
// world it was made for: it goes as that world ends, and the first use after `Engine::EndWorld` makes a new one, as a
// new start of the game would.
template <class T>
T& WorldInstance() {
    // The first use in the process has it go as each world ends. A world's end takes the managers in the order of
    // those first uses, so that one goes before those that it used first as it was made; one made while its world was
    // ending, by another manager going, is not the next world's either.
    static std::unique_ptr<T> instance;
    static int world = -1;
    if (!instance || world != Engine::WorldsEnded()) [[unlikely]] {
        if (world < 0)
            Engine::OnWorldEnd([] { instance.reset(); });
        world = Engine::WorldsEnded();
        instance.reset();
        instance = std::make_unique<T>();
    }
    return *instance;
}

// Base of a manager that is a plain object, its `WorldInstance`.
template <class T>
class SingletonClass : public Tracked {
public:
    static Ref<T> Instance() { return &WorldInstance<T>(); }
};

// Makes a component on a scene object of its own on first use, and keeps it across scenes. Once that has been
// destroyed, which happens as the application quits, no other is made in that world.
template <class T>
class PersistentHost {
public:
    static Ref<T> Get(const char* objectName) {
        if (!s_host.Life().IsSet() || s_world != Engine::WorldsEnded()) {
            s_world = Engine::WorldsEnded();
            const Ref<SceneObject> object = SceneObject::CreateInactive(objectName);
            object->KeepAcrossScenes();
            s_host = object->AddComponent<T>();
            object->SetActive(true);
        }
        return s_host;
    }

private:
    static inline Ref<T> s_host;
    static inline int s_world = 0;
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
// counts as the application quitting, after which `GetInstance` gives nothing until the world has ended.
template <class T>
class Singleton : public ::Singleton<T> {
public:
    static Ref<T> GetInstance() {
        if (quitInWorld == Engine::WorldsEnded())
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
            quitInWorld = Engine::WorldsEnded();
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

    // The world whose end has begun, in which none is made again.
    static inline int quitInWorld = -1;
    bool manualDestroy = false;
};

} // namespace Oxa
