/*
 * Keeps one process-wide client and two helpers that use no client state: the saved-game name
 * check and the status text. Current() fills the slot whenever it finds it empty, so it gives a
 * usable client before Install, after ResetClassState and after Install(null).
 */
#include "platform/services/games_services.h"

#include "platform/services/local_games_services.h"

namespace services {

GamesServices& GamesServices::Current() {
    // Nothing installed: an account without a folder, where nobody can sign in,
    // so the game runs on its local record.
    if (!m_current) m_current = std::make_unique<LocalGamesServices>(LocalGamesServicesSettings{});
    return *m_current;
}

void GamesServices::Install(std::unique_ptr<GamesServices> client) {
    m_current = std::move(client);
}

void GamesServices::ResetClassState() {
    m_current.reset();
}

bool IsValidSavedGameName(std::string_view filename) {
    // The limit counts bytes, which equals characters here because the loop below accepts ASCII
    // only.
    constexpr std::size_t kMaxNameLength = 100;
    if (filename.empty() || filename.size() > kMaxNameLength) return false;
    // "." and ".." would name folders, not saved games.
    if (filename == "." || filename == "..") return false;
    for (char c : filename) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '.' || c == '_' || c == '~';
        if (!ok) return false;
    }
    return true;
}

std::string_view ToString(SavedGameRequestStatus status) {
    switch (status) {
        case SavedGameRequestStatus::Success:
            return "Success";
        case SavedGameRequestStatus::TimeoutError:
            return "TimeoutError";
        case SavedGameRequestStatus::AuthenticationError:
            return "AuthenticationError";
        case SavedGameRequestStatus::BadInputError:
            return "BadInputError";
        case SavedGameRequestStatus::InternalError:
            return "InternalError";
    }
    // Reached only by a value outside the enum. The switch has no default label, so compilers can
    // warn when a new status lacks a case.
    return "Unknown";
}

}  // namespace services
