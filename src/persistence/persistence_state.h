#pragma once
/// Puts every class-wide value of the persistence subsystem back to a fresh
/// process's: the store, the mask, the cipher settings, the
/// wallet and the time keeper. Tests begin with it; the game never needs it.
void ResetPersistenceClassState();
