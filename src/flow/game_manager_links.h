#pragma once
/// What the scene flow asks of subsystems it may not include: the sound
/// manager, the battle controller, the combatants, the skills, the portal,
/// the equipment panel, the HUD and the loot rolls. They are built beside or
/// above the flow, so the program fills these links once at start (see the
/// folder's README for each one's target). An unset link does nothing (a
/// getter gives its zero value), which is also what a hub without a battle
/// controller means for the battle-only ones.

#include <functional>
#include <string>

#include "platform/engine/math.h"

struct GameManagerLinks {
    std::function<void()> playMusic;        ///< SoundManager::PlayMusic(): a general (hub) track
    std::function<void()> playMusicBattle;  ///< SoundManager::PlayMusicBattle(): a battle track
    /// Clears the battle controller's `firstGoblin` when a controller exists.
    std::function<void()> clearFirstGoblin;
    /// The battle controller's `GetPanelLose(needOpen)`: the lose panel shown or hidden.
    std::function<void(bool needOpen)> getPanelLose;
    std::function<void()> resetSkillCooldowns;  ///< every `timerCD` of AttackButtons to 0
    /// ActiveSpellManager's `isInAction` and every flag of `isInActionArray` cleared.
    std::function<void()> clearSpellActions;
    std::function<void(float seconds)> setNotBattleTimer;  ///< Character4D's `notBattleTimer`, seconds of truce
    std::function<engine::Vector3()> deathCoord;           ///< Character4D's `deathCoord`: where the hero died
    std::function<void()> setAfterResp;  ///< Character4D's `afterResp` set: the new hero starts at full health
    std::function<void()> clearPortal;   ///< PortalScript's `isInPortal` = false
    std::function<void()> startEquip;    ///< the equipment panel's `StartEquip`: dress the hero from the save
    std::function<void()> setNotifInventory;  ///< UIScript's `isNotifInventory` = true
    /// ProbabilityArmor's `ArmorAsReward(type, rarity, isCraft)` on its `instance`.
    std::function<void(const std::string& type, const std::string& rarity, bool isCraft)> armorAsReward;
    std::function<void(bool isGuarantee)> getArmor;  ///< ProbabilityArmor's `GetArmor(isGuarantee)`
};
