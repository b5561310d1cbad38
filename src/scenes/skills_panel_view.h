#pragma once
/// The hub's skill panel: the list of the twenty-one skills on the left (one
/// entry per unlock position: icon, name, level or unlock line, the check
/// mark of a slotted skill, the "new" marker), the chosen skill's title,
/// description and stat badges on the right with the place / remove button,
/// and the attack panel's five slots along the bottom (the basic attack and
/// slots 1 to 4), which glow while the panel waits for the player to pick one.
///
/// Object names, for the hub's button, tests and the bot:
///   "SkillsPanel" (the root), "SkillEntry0" .. "SkillEntry20" (entry buttons
///   by unlock position), each with "SkillName<p>", "SkillLevel<p>",
///   "SkillCheck<p>", "SkillNew<p>", "SkillIcon<p>"; "SkillTitle", "SkillDescr",
///   "SkillStat0", "SkillStat1" (badges, texts "SkillStatText0/1"),
///   "SkillAppointButton" (caption "SkillAppointCaption": "Place" or "Remove"),
///   "SkillSlot1" .. "SkillSlot4" (slot buttons, each a SkillButtonChooseHelper,
///   icons "SkillSlotIcon<n>", glows "SkillSlotGlow<n>"), "SkillBasicSlot",
///   "SkillsCloseButton".

class SkillsPanel;

namespace hud {
/// Builds the skill panel, hidden (the hub only).
SkillsPanel& BuildSkillsPanel();
}  // namespace hud
