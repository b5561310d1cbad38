#pragma once
/// The window's side of the game loop, the one part of the program that
/// speaks SDL. Built with window support (DELVE_WINDOW, the default) it is
/// window_events_sdl.cpp; built without, window_events_none.cpp, where there
/// is never a window and the program always runs headless.

namespace render {
class Renderer;
class SdlRenderer;
}  // namespace render

/// True when this build can open a window.
bool WindowBuilt();

/// The window behind `renderer`, or nullptr when it shows none: the null back
/// end, an offscreen picture, a build without windows.
render::SdlRenderer* FindWindow(render::Renderer& renderer);

/// Hands the window's pending events to input and to the window's renderer
/// (resizes, lost render devices); false once the player has closed the window.
/// `anyEvent`, when given, is set to whether there was any event at all (the
/// pointer moved, a key, the window was touched): the player is there.
bool PumpWindowEvents(render::SdlRenderer& window, bool* anyEvent = nullptr);

/// Frames a second of the display the window is on; 0 when unknown.
int DisplayRefreshRate(render::SdlRenderer& window);
