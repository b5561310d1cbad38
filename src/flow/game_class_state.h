#pragma once
/// The one reset of everything class-wide above the engine's own services.
///
/// Class-wide state is static and lives for the whole process. Each class
/// keeps its reset beside its fields and each subsystem groups its classes'
/// resets; this calls them all, and the resets of the platform services that
/// `engine::Engine::Init` does not reach (physics, render, UI, input, the item
/// catalogue, the device, the preference store, the games services). After
/// `Engine::Init` and this, a test, a tool or a restart begins as a fresh
/// process would.
///
/// Call it after `Engine::Init` (which destroys the objects of a run before
/// their class-wide state goes), then install the services the run wants:
/// it uninstalls the device, the games services and the preference store, so
/// the next use of each makes its default.
void ResetGameClassState();
