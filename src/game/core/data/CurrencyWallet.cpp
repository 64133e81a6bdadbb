/*
 * Declares, at static initialisation, the check that a currency store is set.
 */
#include "game/core/data/CurrencyWallet.h"

#include "game/core/wiring/NeededAnswers.h"

const bool CurrencyWallet::s_storeNeeded =
    NeededAnswers::Need("store of currencies", [] { return s_store != nullptr; });
