#pragma once
/// The hub's quest window: seven rows, each with its description, reward,
/// progress bar and "n/goal", a claim button and the claimable mark. Object
/// names, for the hub's button, tests and the bot:
///
///   "QuestsPanel" (the window), "QuestRow0" .. "QuestRow6", "QuestText<n>",
///   "QuestReward<n>", "QuestSlider<n>", "QuestProgress<n>",
///   "QuestClaimButton<n>" (caption "QuestClaimText<n>"), "QuestNotif<n>",
///   "QuestsCloseButton".

class Quests;

namespace hud {
/// Builds the quest panel, hidden (the hub only).
Quests& BuildQuestsPanel();
}  // namespace hud
