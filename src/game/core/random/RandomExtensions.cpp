/*
 * The leading :: reaches the engine's Random, which the class's own member template would hide.
 */
#include "game/core/random/RandomExtensions.h"

int ZoRandomExtensions::Index(int begin, int end) {
    return ::Random::Range(begin, end);
}
