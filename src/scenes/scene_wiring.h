#pragma once
/// Wiring between subsystems that may not include each other: the links the
/// scene flow and the dungeon call through, filled once when the scenes are
/// registered, and the objects several scenes share.

/// Fills GameManager::links, DungeonLinks and the save store's hooks with
/// the subsystems that exist.
void ConnectGameLinks();

/// The sound manager of the start-up scene; it lives for the whole run.
void AddSoundManager();
