#pragma once
/// The one place that picks the local or the scripted games services.

#include <memory>

#include "platform/services/games_services.h"
#include "platform/services/local_games_services.h"

namespace services {

enum class GamesServicesKind {
    Local,     ///< the account is a folder (`--cloud-dir`)
    Scripted,  ///< answers set by a test; starts signed out, sign-in succeeds
};

/// A new client of `kind`; the local one honours `settings`.
std::unique_ptr<GamesServices> CreateGamesServices(GamesServicesKind kind,
                                                   const LocalGamesServicesSettings& settings = {});

}  // namespace services
