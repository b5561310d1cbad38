#pragma once
/// The three settings of the save record's cipher, in one place.
///
/// Every build that must read the same saves (on this device or through the
/// cloud account) needs the same three values, so they are settings with
/// shipped defaults rather than literals spread through the code. A program
/// that must read records of another build passes that build's values.
///
/// The environment can name other values ($DELVE_SAVE_PASSWORD,
/// $DELVE_SAVE_SALT, $DELVE_SAVE_IV). `FromEnvironment` is the one reader of
/// those variables: the game and the save tool both take their settings from
/// it, so a record the tool writes is one the game reads, and back.

#include <optional>
#include <string>

/// Password, key-derivation salt and initialisation vector of the record cipher.
struct CipherSettings {
    static constexpr std::size_t kLength = 16;  ///< characters in each setting

    std::string password = "dV7q#Lm2!xR9@pTe";  ///< stretched into the AES key
    std::string saltKey = "S4lt&Dlv*26qKw3z";   ///< the PBKDF2 salt (`SaltKey`)
    std::string viKey = "Iv!Dlv#Rec0rd9Xy";     ///< the CBC initialisation vector (`VIKey`)

    /// Empty when each setting is 16 printable ASCII characters, else what is wrong
    /// (naming the setting, never its value).
    std::string Problem() const;

    /// The shipped settings with each one the environment sets taken from it.
    /// Empty, with what is wrong in `problem` (naming the variable, never its
    /// value), when a value that is set is not 16 printable ASCII characters.
    static std::optional<CipherSettings> FromEnvironment(std::string* problem = nullptr);
};
