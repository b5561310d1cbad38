/*
 * Builds a client and passes ownership to the caller without installing it; a kind other than
 * Scripted ends in the local client.
 */
#include "platform/services/games_services_factory.h"

#include "platform/services/scripted_games_services.h"

namespace services {

std::unique_ptr<GamesServices> CreateGamesServices(GamesServicesKind kind,
                                                   const LocalGamesServicesSettings& settings) {
    switch (kind) {
        case GamesServicesKind::Scripted: {
            auto scripted = std::make_unique<ScriptedGamesServices>();
            // Of the settings, only these two reach the scripted client; either one makes sign-in
            // fail.
            scripted->signInSucceeds = !settings.offline && !settings.refuseSignIn;
            return scripted;
        }
        case GamesServicesKind::Local:
            break;
    }
    return std::make_unique<LocalGamesServices>(settings);
}

}  // namespace services
