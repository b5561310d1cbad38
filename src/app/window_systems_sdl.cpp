/*
 * Starts the wanted SDL systems and later quits only those that did start, sound before video.
 */
#include <SDL.h>

#include "app/window_systems.h"

WindowSystems::WindowSystems(bool video, bool sound) {
    // SDL counts successful starts, so a failed one must not be paired with a quit.
    m_video = video && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    m_sound = sound && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

WindowSystems::~WindowSystems() {
    if (m_sound) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (m_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
