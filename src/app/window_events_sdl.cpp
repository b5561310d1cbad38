/*
 * Connects SDL's event queue to the game: finding the window also starts the gamepads, and each
 * pump empties the queue, offering an event to input first and to the renderer only if input does
 * not take it.
 */
#include <SDL.h>

#include "app/window_events.h"
#include "platform/input/sdl_gamepad.h"
#include "platform/input/sdl_input.h"
#include "platform/render/sdl_renderer.h"

bool WindowBuilt() {
    return true;
}

render::SdlRenderer* FindWindow(render::Renderer& renderer) {
    auto* sdl = dynamic_cast<render::SdlRenderer*>(&renderer);
    if (!sdl || !sdl->window()) return nullptr;
    // Pads come with the window: a headless run reads none.
    input::SdlGamepad::Start();
    return sdl;
}

bool PumpWindowEvents(render::SdlRenderer& window, bool* anyEvent) {
    bool open = true;
    if (anyEvent) *anyEvent = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (anyEvent) *anyEvent = true;
        if (event.type == SDL_QUIT) {
            open = false;
            // Goes on after a quit, so the events queued behind it are still delivered.
            continue;
        }
        if (!input::HandleSdlEvent(event)) window.HandleEvent(event);
    }
    return open;
}

int DisplayRefreshRate(render::SdlRenderer& window) {
    return window.displayRefreshRate();
}
