#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(remote-gifts): not built yet.

// What those gifts have in common.
class RemoteGift {
public:
    bool ChickOpen() const { return false; }
    void OpenGift(bool /*isWait*/) {}

    DateTime time_End;
};

class NewComerGiftManager : public RemoteGift, public SingletonClass<NewComerGiftManager> {
public:
    bool HasBought() const { return false; }
};

class ThreeInOneGiftManager : public RemoteGift, public SingletonClass<ThreeInOneGiftManager> {};

class ThreeForTwoGiftManager : public RemoteGift, public SingletonClass<ThreeForTwoGiftManager> {};
