#!/usr/bin/env python3
"""Writes data/store.json, the store catalogue, from data/items.json.

Every template of the item catalogue gets one entry, `Id` + "[1]", in the
templates' order, and the health potion comes last. An entry's stats are a
level-1 item's: a slot's base stats, shaded by the look (the four looks of a
slot trade its main stat against its second one) and scaled by the rarity.
Names, descriptions and icons come from the tables below.

Usage: python3 scripts/tools/make_store.py        (from anywhere; rewrites data/store.json)
       python3 scripts/tools/make_store.py --check (fails when data/store.json is stale)

The game never runs this: it reads data/store.json, which is committed.
"""

import json
import sys
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "data"

# Stats of a Common (Basic) item of the first look at level 1: (main stat,
# value), (second stat, value). A hero in a matching kit of a level's items
# clears that level: see data/README.md for the reasoning.
SLOT_STATS = {
    "Helmet": (("def", 1.5), ("intellect", 3.0)),
    "Armor": (("def", 3.0), ("agility", 3.0)),
    "Shield": (("def", 4.0), None),
    "Sword": (("damage", 8.0), ("agility", 3.0)),
    "Bow": (("damage", 7.0), ("intellect", 4.0)),
}

# How each of the four looks (in the order of the character art's looks)
# shades the main and the second stat.
LOOK_SHADES = [(1.00, 1.00), (1.10, 0.85), (1.20, 0.70), (0.90, 1.30)]

# A rarer item is worth about two levels of growth more per step.
RARITY_SCALE = {"Basic": 1.0, "Rare": 1.5, "Epic": 2.25, "Legendary": 3.4}
RARITY_WORD = {"Basic": "Common", "Rare": "Rare", "Epic": "Epic", "Legendary": "Legendary"}
RARITY_INDEX = {"Basic": 0, "Rare": 1, "Epic": 2, "Legendary": 3}

# Per slot: look -> (display name, description).
LOOKS = {
    "Helmet": {
        "Cap": ("Cap", "A snug cap of boiled leather: light on the head, kind to a clear mind."),
        "Kettle": ("Kettle Helm", "A broad-brimmed iron kettle that sheds blows falling from above."),
        "Great": ("Great Helm", "A heavy helm closed over the whole face. Little gets through."),
        "Horned": ("Horned Helm", "A horned helm that sharpens the wearer's wits for battle."),
    },
    "Armor": {
        "Leather": ("Leather Armor", "Supple leather that never slows a dodge."),
        "Mail": ("Chain Mail", "Rings of riveted steel over a padded shirt."),
        "Scale": ("Scale Armor", "Overlapping scales that turn aside claws and blades."),
        "Plate": ("Plate Armor", "Forged plates: the best cover there is, and the heaviest."),
    },
    "Shield": {
        "Round": ("Round Shield", "A round wooden shield rimmed with iron."),
        "Heater": ("Heater Shield", "A steel heater shield that takes a blow squarely."),
        "Tower": ("Tower Shield", "A tall tower shield to hide the whole body behind."),
        "Buckler": ("Buckler", "A small buckler for quick parries."),
    },
    "Sword": {
        "Short": ("Short Sword", "A short, quick blade for close work."),
        "Long": ("Longsword", "A long blade with reach to spare."),
        "Sabre": ("Sabre", "A curved sabre that cuts as it moves."),
        "Broad": ("Broadsword", "A broad, heavy blade that cleaves through armour."),
    },
    "Bow": {
        "Short": ("Short Bow", "A short bow, quick to draw."),
        "Long": ("Longbow", "A tall yew bow that sends arrows far and hard."),
        "Recurve": ("Recurve Bow", "A recurve bow whose curled tips put more power in every shot."),
        "Composite": ("Composite Bow", "Horn, wood and sinew glued into a bow of rare strength."),
    },
}

# The icon art's slot words.
ICON_SLOT = {"Helmet": "helmet", "Armor": "armor", "Shield": "shield", "Sword": "sword", "Bow": "bow"}

POTION = {
    "name": "HealthPotion",
    "namepublic": "Health Potion",
    "description": "Restores a third of your health. 10 s to drink again.",
    "icon": "item/potion",
}


def entry_of(template):
    slot = template["Class"] if template["Type"] == "Weapon" else template["Type"]
    _, _, look, _ = template["Id"].split(".")
    looks = list(LOOKS[slot])
    variant = looks.index(look)
    name, description = LOOKS[slot][look]
    scale = RARITY_SCALE[template["Rarity"]]
    main_shade, second_shade = LOOK_SHADES[variant]
    stats = {"damage": 0.0, "def": 0.0, "agility": 0.0, "intellect": 0.0}
    main, second = SLOT_STATS[slot]
    stats[main[0]] = round(main[1] * main_shade * scale, 1)
    if second:
        stats[second[0]] = round(second[1] * second_shade * scale, 1)
    entry = {
        "name": template["Id"] + "[1]",
        "namepublic": RARITY_WORD[template["Rarity"]] + " " + name,
        "description": description,
        "icon": "item/%s/%d/%d" % (ICON_SLOT[slot], RARITY_INDEX[template["Rarity"]], variant),
    }
    entry.update(stats)
    entry["type"] = template["Type"]
    if template["Type"] == "Weapon":
        entry["subtype"] = template["Class"]
    return entry


def render():
    templates = json.loads((DATA / "items.json").read_text())["templates"]
    entries = [entry_of(t) for t in templates] + [POTION]
    lines = ",\n".join("    " + json.dumps(e, ensure_ascii=False) for e in entries)
    return '{\n  "storeName": "Main",\n  "items": [\n' + lines + "\n  ]\n}\n"


def main():
    text = render()
    target = DATA / "store.json"
    if "--check" in sys.argv[1:]:
        if target.read_text() != text:
            print("data/store.json is stale: run scripts/tools/make_store.py", file=sys.stderr)
            return 1
        return 0
    target.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
