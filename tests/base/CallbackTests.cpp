#include <gmock/gmock.h>

#include <memory>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace callback_tests {

std::vector<std::string> g_notes;
// Every Tag alive, by address.
std::set<const void*> g_tags;

// A capture with a destructor, so that a callback holding it is kept on the heap.
struct Tag {
    int number;
    explicit Tag(int number) : number(number) { g_tags.insert(this); }
    Tag(const Tag& other) : number(other.number) { g_tags.insert(this); }
    Tag& operator=(const Tag&) = default;
    ~Tag() { g_tags.erase(this); }
    bool Alive() const { return g_tags.contains(this); }
};

struct Holder {
    Action<int> callback;
};

// What a callback does to the Action that holds it, in the middle of its own call.
enum class Change { Replaced, Emptied, MovedOut, HolderDestroyed };

void Apply(Change change, std::unique_ptr<Holder>& holder) {
    switch (change) {
    case Change::Replaced: holder->callback = [](int) { g_notes.push_back("the replacement"); }; break;
    case Change::Emptied: holder->callback = nullptr; break;
    case Change::MovedOut: {
        const Action<int> taken = std::move(holder->callback);
        break;
    }
    case Change::HolderDestroyed: holder.reset(); break;
    }
}

// Two numbers and a pointer: small enough for the Action's own bytes.
Action<int> Small(Change change, std::unique_ptr<Holder>& holder) {
    const int first = 11;
    const int second = 12;
    return [change, &holder, first, second](int argument) {
        Apply(change, holder);
        g_notes.push_back(Format("{0} {1} {2}", first, second, argument));
    };
}

// A list and a capture with a destructor: kept on the heap.
Action<int> Large(Change change, std::unique_ptr<Holder>& holder) {
    const std::vector<std::string> words{"a list", "of words", "long enough to live on the heap"};
    return [change, &holder, words, tag = Tag(21)](int argument) {
        Apply(change, holder);
        g_notes.push_back(Format("{0} {1} {2} {3}", Text::Join(" ", words), tag.number, tag.Alive(), argument));
    };
}

} // namespace callback_tests

using namespace callback_tests;

TEST(Callback, OneThatOverwritesOrDestroysItselfFinishesOnWhatItCaptured) {
    for (const Change change : {Change::Replaced, Change::Emptied, Change::MovedOut, Change::HolderDestroyed}) {
        SCOPED_TRACE(static_cast<int>(change));
        auto holder = std::make_unique<Holder>();
        holder->callback = Small(change, holder);
        holder->callback(1);
        EXPECT_THAT(std::exchange(g_notes, {}), ElementsAre("11 12 1"));

        holder = std::make_unique<Holder>();
        holder->callback = Large(change, holder);
        holder->callback(2);
        EXPECT_THAT(std::exchange(g_notes, {}),
                    ElementsAre("a list of words long enough to live on the heap 21 True 2"));
        // What the overwritten callback captured goes once its call is over.
        EXPECT_THAT(g_tags, IsEmpty());

        if (change == Change::Replaced) {
            holder->callback(3);
            EXPECT_THAT(std::exchange(g_notes, {}), ElementsAre("the replacement"));
        }
        EXPECT_EQ(holder == nullptr, change == Change::HolderDestroyed);
    }
}

TEST(Callback, CopiesCallWhatTheyCapturedAndLetItGoWithTheLastOne) {
    {
        const Action<> first = [tag = Tag(7)] { g_notes.push_back(Format("{0} {1}", tag.number, tag.Alive())); };
        Action<> second = first;
        std::vector<Action<>> more(3, first);
        more.clear();
        second();
        first();
        second = nullptr;
        first();
        EXPECT_FALSE(g_tags.empty());
    }
    EXPECT_THAT(g_tags, IsEmpty());
    EXPECT_THAT(std::exchange(g_notes, {}), ElementsAre("7 True", "7 True", "7 True"));

    // A callback that gives away what it captured starts every call, through any copy, from what it was made with.
    const Action<> giving = [text = std::string("given away, yet kept for the next call")]() mutable {
        g_notes.push_back(std::move(text));
    };
    giving();
    giving();
    const Action<> copy = giving;
    copy();
    EXPECT_THAT(std::exchange(g_notes, {}),
                ElementsAre("given away, yet kept for the next call", "given away, yet kept for the next call",
                            "given away, yet kept for the next call"));
}

TEST(Callback, MadeOfNothingIsEmpty) {
    void (*none)(int) = nullptr;
    EXPECT_FALSE(Action<int>(none));
    EXPECT_FALSE(Action<int>(std::function<void(int)>()));
    EXPECT_FALSE(Action<int>());
    EXPECT_FALSE(Action<int>(nullptr));
    EXPECT_TRUE(Action<int>([](int) {}));
    EXPECT_TRUE(Action<int>(std::function<void(int)>([](int) {})));
    Action<int>{none}(1);
}
