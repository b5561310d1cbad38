#pragma once
/// Puts every class-wide value of the persistence subsystem back to a fresh
/// process's: the store, the mask, the cipher settings, the wallet and the
/// time keeper. Part of `ResetGameClassState()`; on its own it starts the
/// save store over on the services and the folder already in place.
void ResetPersistenceClassState();
