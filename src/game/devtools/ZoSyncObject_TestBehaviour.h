#pragma once

#include "game/persistence/sync/ZoSyncObject.h"

#include <any>

// Self-tests of what the save layer leans on: the JSON reader and writer, the SHA-256 hash and the save tree. When its
// object starts it runs them and logs each check's "PASSED!" (as information) or "FAILED!" (as an error) between a
// START and an END line of its test. A failure here is the finding, not a fault of the tests.
class ZoSyncObject_TestBehaviour : public Component {
public:
    void OnStart() override;

    // Logs whether the JSON reader takes members named by bare integers.
    static void RunTest_IntKeys();
    // Puts a value of each boxed kind into a dictionary and reads one back; it checks nothing.
    static void RunTest_Boxing(std::optional<int> w);

    class Test_MiniJson {
    public:
        struct Obj {
            std::string key1;
            int key2 = 0;
        };
        void Run();

        Json root;
        Json array;
        Obj obj;
        std::string str;
        std::string unicode;
        int _int = 0;
        float _float = 0;
        bool b = false;
    };

    class Test_Hash {
    public:
        void Run();
    };

    class Test_SyncData : public ZoSyncObject {
    public:
        enum class Keys { TestInt = 0, TestFloat = 1, TestBool = 2, TestNested = 3, TestMissing = 4 };
        static std::string GetKey(Keys key) { return ToText(static_cast<int>(key)); }
    };

    class Test_ZoSyncData {
    public:
        void Run();
    };

    class Test_Boxing {
    public:
        template <class T>
        struct Sync {
            T value{};
        };
        using SyncInt = Sync<int>;
        static constexpr int Format = 4;
        static inline std::shared_ptr<SyncInt> SyncFormat = std::make_shared<SyncInt>(SyncInt{4});
        static inline OrderedMap<int, std::any> _dict;
    };
};
