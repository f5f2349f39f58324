#!/usr/bin/env python3
"""Writes every game data table of Nubra into res/data/.

The whole content of the game (creatures, items, areas, villages, shops,
tourneys, raids, quests, ranks and the constants) is built here from a few
hand-written lists and formulas, so that balance can be changed in one place
and the tables regenerated. The output is deterministic: every random choice
comes from one seeded generator and lists are always walked in a fixed order.

    python3 tools/content/make_content.py [--out res/data]
"""

import argparse
import csv
import io
import os
import random
import sys

SEED = 7201
rng = random.Random(SEED)

# ---------------------------------------------------------------------------
# Vocabularies

RACES = ["Animals", "Lessers", "Wraiths", "Beastkin", "Lox", "Mutants", "Mythicals", "Robots"]
RACE_INDEX = {r: i for i, r in enumerate(RACES)}  # a species' Capacity is its race's row
FEED_BONUS = {"Animals": 10, "Lessers": 12, "Wraiths": 4, "Beastkin": 8, "Lox": 9,
              "Mutants": 5, "Mythicals": 6, "Robots": 3}

ELEMENTAL = ["Fire", "Water", "Ice", "Earth", "Metal", "Air", "Spark", "Flora", "Shade", "Light"]
PHYSICAL = ["Blast", "Blunt", "Edge", "Stab"]
SPECIES_TYPES = ELEMENTAL + ["None"]

BIOMES = {1: "Meadow", 2: "Woodland", 3: "Marsh", 4: "Highland", 5: "Dunes",
          6: "Tundra", 7: "Caverns", 8: "Rift"}

FOOD_GROUPS = ["Meaty", "Veggie", "Fishy", "Flighty", "Eggy", "Dairy", "Grain", "Candy", "Pastry"]

# Which element counters which (weakness of a creature of the key type).
COUNTER = {"Fire": "Water", "Water": "Spark", "Ice": "Fire", "Earth": "Water", "Metal": "Fire",
           "Air": "Ice", "Spark": "Earth", "Flora": "Fire", "Shade": "Light", "Light": "Shade"}
SECOND_COUNTER = {"Fire": "Earth", "Water": "Flora", "Ice": "Metal", "Earth": "Ice", "Metal": "Earth",
                  "Air": "Spark", "Spark": "Shade", "Flora": "Air", "Shade": "Spark", "Light": "Metal"}

# ---------------------------------------------------------------------------
# Attacks


def build_attacks():
    """Returns the attack rows and an index: (type, tier) -> list of attack ids.

    Every elemental type has a weak, a middle and a strong attack of its own
    kind, a strike that carries it (a physical delivery with the element), and
    a helping move; four plain physical attacks per tier serve every creature.
    """
    rows = []
    index = {}

    def add(name, typ, element, power, accuracy, rng_, sprite, key):
        rows.append({"Identifier": name, "Type": typ, "Element": element, "Power": power,
                     "Accuracy": accuracy, "Range": rng_, "Sprite": sprite})
        index.setdefault(key, []).append(len(rows) - 1)

    plain = [
        # tier 0
        [("Nose Bump", "Blunt", "Blunt", 60, 95, "Short"), ("Nip", "Edge", "Edge", 58, 100, "Short"),
         ("Pebble Flick", "Blast", "Blast", 56, 95, "Long"), ("Poke", "Stab", "Stab", 62, 95, "Short")],
        # tier 1
        [("Tail Thwack", "Blunt", "Blunt", 90, 90, "Short"), ("Raking Swipe", "Edge", "Edge", 88, 90, "Short"),
         ("Rock Lob", "Blast", "Blast", 86, 85, "Long"), ("Quill Jab", "Stab", "Stab", 92, 90, "Short")],
        # tier 2
        [("Belly Flop", "Blunt", "Blunt", 120, 85, "Short"), ("Rending Claws", "Edge", "Edge", 118, 85, "Short"),
         ("Boulder Toss", "Blast", "Blast", 116, 80, "Long"), ("Lance Charge", "Stab", "Stab", 122, 85, "Short")],
        # tier 3
        [("Quake Stomp", "Blunt", "Blunt", 150, 80, "Short"), ("Jaw Snap", "Edge", "Edge", 148, 80, "Short"),
         ("Meteor Hurl", "Blast", "Blast", 146, 75, "Long"), ("Skewer Rush", "Stab", "Stab", 152, 80, "Short")],
    ]
    sprite_of = {t: i for i, t in enumerate(PHYSICAL + ELEMENTAL)}
    for tier, moves in enumerate(plain):
        for name, typ, el, pw, acc, rg in moves:
            add(name, typ, el, pw, acc, rg, sprite_of[typ], ("plain", tier))

    elemental = {
        "Fire": [("Ember Spit", "Long", "Fire"), ("Cinder Claw", "Short", "Edge"), ("Flame Gust", "Long", "Fire"),
                 ("Inferno Crash", "Short", "Blunt"), ("Warm Glow", "Long", "Assist")],
        "Water": [("Bubble Pop", "Long", "Water"), ("Splash Slap", "Short", "Blunt"), ("Tide Surge", "Long", "Water"),
                  ("Riptide Drill", "Short", "Stab"), ("Cool Drizzle", "Long", "Assist")],
        "Ice": [("Rime Breath", "Long", "Ice"), ("Icicle Jab", "Short", "Stab"), ("Hail Volley", "Long", "Ice"),
                ("Glacier Fall", "Long", "Blast"), ("Chill Hush", "Long", "Assist")],
        "Earth": [("Mud Fling", "Long", "Earth"), ("Clay Knuckle", "Short", "Blunt"), ("Dust Devil", "Long", "Earth"),
                  ("Fault Splitter", "Short", "Edge"), ("Rooted Stance", "Short", "Assist")],
        "Metal": [("Tin Rattle", "Long", "Metal"), ("Rivet Spike", "Short", "Stab"), ("Iron Bash", "Short", "Metal"),
                  ("Forge Hammer", "Short", "Blunt"), ("Polish Up", "Short", "Assist")],
        "Air": [("Puff Push", "Long", "Air"), ("Feather Cut", "Short", "Edge"), ("Gale Slice", "Long", "Air"),
                ("Cyclone Dive", "Short", "Blunt"), ("Following Breeze", "Long", "Assist")],
        "Spark": [("Static Tap", "Short", "Spark"), ("Zap Dart", "Long", "Stab"), ("Arc Lash", "Long", "Spark"),
                  ("Storm Burst", "Long", "Blast"), ("Jolt Cheer", "Long", "Assist")],
        "Flora": [("Seed Spray", "Long", "Flora"), ("Bramble Lash", "Short", "Stab"), ("Creeper Snare", "Long", "Flora"),
                  ("Timber Crash", "Short", "Blunt"), ("Sunny Bloom", "Long", "Assist")],
        "Shade": [("Gloom Puff", "Long", "Shade"), ("Night Fang", "Short", "Edge"), ("Dusk Veil", "Long", "Shade"),
                  ("Void Rend", "Short", "Edge"), ("Hush Lull", "Long", "Assist")],
        "Light": [("Glint Flash", "Long", "Light"), ("Halo Strike", "Short", "Blunt"), ("Prism Beam", "Long", "Light"),
                  ("Solar Lance", "Long", "Stab"), ("Dawn Chime", "Long", "Assist")],
    }
    # (tier, power, accuracy) of the five moves of an element, in list order.
    shape = [(0, 60, 95), (1, 90, 90), (2, 120, 85), (3, 150, 80), (1, 56, 100)]
    for el in ELEMENTAL:
        for (name, rg, kind), (tier, pw, acc) in zip(elemental[el], shape):
            if kind == el:            # the element's own attack
                typ, element = el, el
            elif kind == "Assist":
                typ, element = "Assist", el
            else:                     # a physical delivery carrying the element
                typ, element = kind, el
            add(name, typ, element, pw, acc, rg, sprite_of[el], (el, tier))
    return rows, index


ATTACKS, ATTACK_INDEX = build_attacks()


def pick_attacks(types, rank, stage):
    """Four moves for a creature: two of its own type, one of its second type
    (or another own one), one plain; stronger with rank and stage."""
    tier = min(3, max(0, (rank - 1) // 3 + (1 if stage >= 3 else 0)))
    t1 = types[0]
    t2 = types[1] if types[1] != "None" else types[0]
    ids = []

    def first_free(key_list):
        for key in key_list:
            for a in ATTACK_INDEX.get(key, []):
                if a not in ids:
                    return a
        return None

    ids.append(first_free([(t1, tier), (t1, max(0, tier - 1)), (t1, 0)]))
    ids.append(first_free([(t1, max(0, tier - 1)), (t1, 1), (t1, 0), (t1, 2), (t1, 3)]))
    ids.append(first_free([(t2, tier), (t2, max(0, tier - 1)), (t2, 1), (t2, 0), (t2, 2), (t2, 3)]))
    plain = ATTACK_INDEX[("plain", tier)]
    ids.append(plain[rng.randrange(len(plain))])
    return [a if a is not None else plain[0] for a in ids]


# ---------------------------------------------------------------------------
# Personalities

PERSONALITY_NAMES = ["Plain", "Sunny", "Dreamy", "Fussy", "Plucky", "Grumpy", "Cheeky", "Prim", "Sly",
                     "Dozy", "Zesty", "Stoic", "Giddy", "Moody", "Nosy", "Snappy", "Breezy", "Tender",
                     "Fiery", "Dainty", "Gruff", "Perky", "Wistful", "Dapper", "Scrappy", "Mellow",
                     "Brooding", "Chipper", "Sulky", "Frisky"]


def build_personalities():
    rows = []
    # Frames: poses of the creature sheet used for the nature and ready stances.
    nature_frames = [2, 5, 8, 11, 12]
    ready_frames = [10, 6, 9, 3]
    zeb = list(range(1, 30))
    rng.shuffle(zeb)
    for i, name in enumerate(PERSONALITY_NAMES):
        # Hand-tuned character: each weight 0..5, with a few signatures.
        activity = [3, 4, 1, 2, 4, 2, 5, 2, 3, 0, 5, 2, 5, 3, 4, 3, 4, 2, 4, 2, 3, 5, 1, 3, 4, 1, 2, 5, 2, 5][i]
        adjustment = [1, 2, 1, 0, 2, -1, 1, 3, 0, 1, 2, 3, 1, 0, 1, 0, 2, 2, 0, 3, 1, 2, 1, 3, 1, 2, 0, 2, -1, 1][i]
        affliction = [2, 1, 2, 3, 1, 3, 2, 2, 2, 1, 1, 1, 2, 4, 2, 3, 1, 2, 2, 2, 2, 1, 3, 1, 2, 1, 3, 1, 4, 1][i]
        aggression = [2, 1, 1, 2, 4, 3, 3, 1, 3, 1, 3, 2, 2, 2, 2, 4, 1, 0, 5, 1, 4, 2, 1, 2, 5, 1, 3, 2, 2, 3][i]
        agitation = [1, 0, 1, 3, 1, 3, 2, 1, 1, 0, 2, 0, 3, 3, 2, 3, 1, 1, 3, 1, 2, 1, 2, 1, 2, 0, 2, 1, 3, 2][i]
        alacrity = [2, 3, 1, 1, 3, 1, 2, 2, 3, 0, 3, 4, 2, 1, 2, 2, 3, 2, 2, 2, 2, 3, 1, 3, 2, 3, 1, 3, 1, 3][i]
        allure = [10, 16, 14, 9, 13, 6, 15, 18, 12, 11, 14, 10, 15, 8, 11, 9, 14, 17, 12, 19, 7, 16, 13, 20, 9, 15, 8, 16, 6, 14][i]
        rows.append({
            "Personality": name,
            "NatureFrame": nature_frames[i % len(nature_frames)],
            "ReadyFrame": ready_frames[(i * 3) % len(ready_frames)],
            "Activity": activity, "Adjustment": adjustment, "Affliction": affliction,
            "Aggression": aggression, "Agitation": agitation, "Alacrity": alacrity,
            "Allure": allure,
            "Zeb Alt": 0 if i == 0 else zeb[i - 1],
        })
    return rows


# ---------------------------------------------------------------------------
# Diets

DIETS = [
    ("Anything", {"Meaty", "Veggie", "Fishy", "Flighty", "Eggy", "Dairy", "Grain", "Candy", "Pastry"}),
    ("Hunter", {"Meaty", "Fishy", "Flighty", "Eggy"}),
    ("Grazer", {"Veggie", "Grain"}),
    ("Angler", {"Fishy", "Veggie", "Eggy"}),
    ("Forager", {"Veggie", "Grain", "Eggy", "Candy"}),
    ("Sweet Tooth", {"Candy", "Pastry", "Dairy", "Grain"}),
    ("Scavenger", {"Meaty", "Fishy", "Dairy", "Pastry", "Grain"}),
    ("Nibbler", {"Veggie", "Dairy", "Grain", "Pastry"}),
    ("Flutter", {"Flighty", "Eggy", "Veggie", "Candy"}),
    ("Mineral", {"Fuel"}),
    ("Gourmet", {"Meaty", "Dairy", "Pastry", "Candy", "Eggy", "Fishy"}),
    ("Leafy", {"Veggie"}),
    ("Tinker", {"Fuel", "Candy", "Grain"}),
]
DIET_ID = {name: i for i, (name, _) in enumerate(DIETS)}


def build_diets():
    rows = []
    for name, groups in DIETS:
        row = {"Diet": name}
        for g in FOOD_GROUPS + ["Fuel"]:
            row[g] = "TRUE" if g in groups else "FALSE"
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------
# Species
#
# A species belongs to an evolution line (a row of `alts`, its SpeciesID) as
# one of the line's variants (its SpeciesNo). Evolving keeps the variant and
# moves to the line named by Evo1ID or Evo2ID.

S = []              # species rows by id (filled at the end)
SPECIES = {}        # id -> dict of attributes
LINES = {}          # line id -> {"name", "members": {variant: species id}, "evo1", "evo2"}
FIXED_LINES = {86, 87, 92, 93, 94}


class SpeciesDraft:
    def __init__(self, name, family, race, cls, types, biomes, feed, diet, rank, **kw):
        self.name = name
        self.family = family
        self.race = race
        self.cls = cls
        self.types = types
        self.biomes = biomes
        self.feed = feed
        self.diet = diet
        self.rank = rank
        self.kw = kw
        self.id = kw.get("id")
        self.line = None
        self.variant = 1


DRAFTS = []


def draft(*a, **kw):
    d = SpeciesDraft(*a, **kw)
    DRAFTS.append(d)
    return d


def line(name, members, fixed_id=None):
    """Declares an evolution line; members are drafts keyed by variant number."""
    entry = {"name": name, "members": members, "evo1": None, "evo2": None, "id": fixed_id}
    for v, d in members.items():
        d.line = entry
        d.variant = v
    LINE_DRAFTS.append(entry)
    return entry


LINE_DRAFTS = []

# --- Fauna: little ones grow into beasts, beasts into legends ---------------
# (names of stage 1, 2, 3; types; biomes; feed; diet; class; base rank; actions;
#  time of day; body size of stage 1; fixed ids of stage 1, 2, 3)
FAUNA = [
    (("Nubbin", "Burrowhop", "Rootmonarch"), ("Earth", "Flora"), (1, 2), "Herbi", "Grazer", "Trooper", 1,
     ("Dig", "-"), "day", 3, (0, None, None)),
    (("Kindlekit", "Ashfennec", "Pyrevulp"), ("Fire", "None"), (5, 1), "Carni", "Hunter", "Chaser", 1,
     ("Dig", "-"), "any", 3, (1, 2, None)),
    (("Dribbit", "Brookotter", "Tidewarden"), ("Water", "None"), (3, 2), "Carni", "Angler", "Chaser", 1,
     ("Swim", "-"), "any", 3, (None, None, None)),
    (("Peeplet", "Gustwing", "Stormcrest"), ("Air", "None"), (1, 4), "Omni", "Flutter", "Hawker", 1,
     ("Fly", "-"), "day", 2, (None, None, None)),
    (("Pebbleshell", "Cragtort", "Mountback"), ("Earth", "Metal"), (4, 5), "Herbi", "Leafy", "Trooper", 1,
     ("Scale", "-"), "day", 4, (None, None, None)),
    (("Duskflit", "Umbrawing", "Nightsovereign"), ("Shade", "Air"), (7, 2), "Carni", "Flutter", "Blighter", 1,
     ("Fly", "-"), "night", 2, (None, None, None)),
    (("Lilytad", "Padcroak", "Bogmajesty"), ("Water", "Flora"), (3, 1), "Omni", "Flutter", "Blighter", 1,
     ("Swim", "-"), "any", 2, (None, None, None)),
    (("Mewlin", "Shadowlynx", "Eclipsepanther"), ("Shade", "Spark"), (2, 7), "Carni", "Hunter", "Chaser", 1,
     ("Scale", "-"), "night", 3, (None, None, None)),
    (("Fluffkin", "Cloudram", "Dawnfleece"), ("Light", "Air"), (1, 4), "Herbi", "Grazer", "Trooper", 1,
     ("-", "-"), "day", 3, (8, None, None)),
    (("Pufflet", "Frostpup", "Glacimaw"), ("Ice", "Water"), (6, 3), "Carni", "Angler", "Chaser", 2,
     ("Slide", "Swim"), "any", 3, (10, 11, 12)),
    (("Glimmite", "Arcbeetle", "Stormcarapace"), ("Spark", "Metal"), (2, 5), "Herbi", "Forager", "Trooper", 2,
     ("Dig", "-"), "night", 2, (None, None, None)),
    (("Tinroll", "Ironscute", "Bastionroll"), ("Metal", "Earth"), (5, 7), "Omni", "Scavenger", "Trooper", 2,
     ("Dig", "-"), "any", 3, (None, None, None)),
    (("Glowgrub", "Lumenmoth", "Aurorawing"), ("Light", "Flora"), (2, 3), "Herbi", "Nibbler", "Hawker", 2,
     ("Fly", "-"), "night", 1, (None, None, None)),
    (("Fawnlet", "Windstag", "Skyantler"), ("Air", "Flora"), (2, 4), "Herbi", "Leafy", "Chaser", 3,
     ("Scale", "-"), "day", 4, (62, None, None)),
    (("Sizzlet", "Scorchgecko", "Sunscalder"), ("Fire", "Earth"), (5, 7), "Carni", "Hunter", "Chaser", 3,
     ("Scale", "Dig"), "day", 2, (None, None, None)),
    (("Snipclaw", "Brinecrab", "Reefcolossus"), ("Water", "Metal"), (3, 5), "Carni", "Angler", "Trooper", 3,
     ("Swim", "Dig"), "any", 3, (42, None, None)),
    (("Grubble", "Digbadger", "Quarrylord"), ("Earth", "None"), (4, 7), "Omni", "Scavenger", "Trooper", 4,
     ("Dig", "Scale"), "any", 3, (None, None, None)),
    (("Hootlet", "Rimeowl", "Blizzardseer"), ("Ice", "Air"), (6, 2), "Carni", "Hunter", "Hawker", 4,
     ("Fly", "Slide"), "night", 2, (None, None, None)),
    (("Truffpig", "Mudboar", "Magmatusk"), ("Earth", "Fire"), (2, 5), "Omni", "Anything", "Trooper", 4,
     ("Dig", "-"), "any", 4, (None, None, None)),
    (("Wigglet", "Zapeel", "Tempestcoil"), ("Spark", "Water"), (3, 6), "Carni", "Angler", "Blighter", 5,
     ("Swim", "-"), "night", 2, (None, None, None)),
    (("Weblet", "Thornweaver", "Gloomspinner"), ("Flora", "Shade"), (2, 7), "Carni", "Flutter", "Blighter", 5,
     ("Scale", "-"), "night", 1, (None, None, None)),
    (("Slimbo", "Mossnail", "Spiralgrove"), ("Flora", "Water"), (3, 6), "Herbi", "Leafy", "Trooper", 6,
     ("Slide", "-"), "any", 2, (None, None, None)),
]
# Regional variants: a second variant in the same lines (SpeciesNo 2).
FAUNA_VARIANTS = {
    1: (("Frostkit", "Rimefennec", "Aurorvulp"), ("Ice", "Fire"), (6, 4), "night"),
    2: (("Saltbit", "Surfotter", "Abysswarden"), ("Water", "Shade"), (3, 7), "night"),
    5: (("Mothflit", "Dustwing", "Duskempress"), ("Shade", "Light"), (5, 8), "night"),
    9: (("Emberpuff", "Cinderpup", "Magmamaw"), ("Fire", "Ice"), (5, 6), "day"),
    16: (("Pebbleplod", "Shalebadger", "Ridgelord"), ("Earth", "Metal"), (4, 6), "day"),
}
# A second final stage for a few lines (Evo2ID of the middle line).
FAUNA_BRANCH = {0: ("Thornmonarch", ("Flora", "Shade")), 2: ("Maelstrom", ("Water", "Air")),
                7: ("Stormpanther", ("Spark", "Air"))}

FAUNA_DRAFTS = []  # per group: [stage1 draft, stage2 draft, stage3 draft]

for gi, (names, types, biomes, feed, diet, cls, base, actions, tod, size, fixed) in enumerate(FAUNA):
    stages = []
    for st in range(3):
        race = ["Lessers", "Animals", "Mythicals"][st]
        d = draft(names[st], "Fauna", race, cls, types, biomes, feed, DIET_ID[diet],
                  min(10, base + 2 * st), stage=st + 1, actions=actions, tod=tod,
                  size=size + 2 * st, id=fixed[st], group=gi)
        stages.append(d)
    variant = FAUNA_VARIANTS.get(gi)
    vstages = []
    if variant:
        vnames, vtypes, vbiomes, vtod = variant
        for st in range(3):
            race = ["Lessers", "Animals", "Mythicals"][st]
            d = draft(vnames[st], "Fauna", race, cls, vtypes, vbiomes, feed, DIET_ID[diet],
                      min(10, base + 2 * st + 1), stage=st + 1, actions=actions, tod=vtod,
                      size=size + 2 * st, group=gi)
            vstages.append(d)
    lines_ = []
    for st in range(3):
        members = {1: stages[st]}
        if vstages:
            members[2] = vstages[st]
        lines_.append(line(stages[st].name + " line", members))
    lines_[0]["evo1"] = lines_[1]
    lines_[1]["evo1"] = lines_[2]
    if gi in FAUNA_BRANCH:
        bname, btypes = FAUNA_BRANCH[gi]
        b = draft(bname, "Fauna", "Mythicals", cls, btypes, biomes, feed, DIET_ID[diet],
                  min(10, base + 4), stage=3, actions=actions, tod=tod, size=size + 4, group=gi)
        members = {1: b}
        if vstages:  # the variant evolves into its own twin of the branch
            b2 = draft("Dusk" + bname.lower(), "Fauna", "Mythicals", cls,
                       btypes, vstages[0].biomes, feed, DIET_ID[diet], min(10, base + 5), stage=3,
                       actions=actions, tod=vstages[0].kw["tod"], size=size + 4, group=gi)
            members[2] = b2
        lines_[1]["evo2"] = line(bname + " line", members)
    FAUNA_DRAFTS.append(stages)

# --- Beastkin: the talking animal folk of the villages ----------------------
BEASTKIN = [
    # name, types, biomes, feed, diet, class, rank, actions, keeper abilities
    ("Tabbin", ("Shade", "None"), (2, 1), "Carni", "Hunter", "Chaser", 3, ("Scale", "-"), (87, 96)),
    ("Houndel", ("Earth", "None"), (1, 2), "Omni", "Scavenger", "Chaser", 3, ("Dig", "Swim"), (88, 92)),
    ("Ursek", ("Earth", "Flora"), (2, 4), "Omni", "Anything", "Trooper", 4, ("Scale", "Swim"), (81, 93)),
    ("Lapinet", ("Flora", "None"), (1, 2), "Herbi", "Nibbler", "Chaser", 2, ("Dig", "-"), (92, 87)),
    ("Corvisk", ("Air", "Shade"), (4, 2), "Omni", "Flutter", "Hawker", 4, ("Fly", "-"), (91, 95)),
    ("Cervaun", ("Flora", "Light"), (2, 1), "Herbi", "Grazer", "Hawker", 3, ("Scale", "-"), (87, 81)),
    ("Mustel", ("Spark", "None"), (3, 7), "Carni", "Hunter", "Blighter", 3, ("Dig", "Swim"), (18, 37)),
    ("Taurok", ("Earth", "Fire"), (5, 4), "Herbi", "Grazer", "Trooper", 5, ("-", "-"), (31, 43)),
    ("Ovin", ("Light", "None"), (1, 4), "Herbi", "Grazer", "Trooper", 2, ("Scale", "-"), (42, 58)),
    ("Porcin", ("Earth", "None"), (1, 3), "Omni", "Anything", "Trooper", 2, ("Dig", "-"), (58, 43)),
    ("Equon", ("Air", "None"), (1, 5), "Herbi", "Grazer", "Chaser", 4, ("-", "-"), (18, 46)),
    ("Vulpin", ("Fire", "Shade"), (2, 5), "Carni", "Hunter", "Chaser", 4, ("Dig", "-"), (75, 19)),
    ("Lutrel", ("Water", "None"), (3, 2), "Carni", "Angler", "Chaser", 3, ("Swim", "-"), (58, 42)),
    ("Mursel", ("Earth", "Light"), (1, 7), "Omni", "Forager", "Chaser", 2, ("Dig", "-"), (42, 37)),
    ("Strigel", ("Air", "Ice"), (6, 2), "Carni", "Hunter", "Hawker", 5, ("Fly", "-"), (19, 73)),
    ("Testun", ("Water", "Earth"), (3, 4), "Herbi", "Leafy", "Trooper", 5, ("Swim", "-"), (28, 31)),
    ("Ranid", ("Water", "Flora"), (3, 1), "Omni", "Flutter", "Blighter", 3, ("Swim", "-"), (34, 51)),
    ("Felhorn", ("Ice", "Shade"), (6, 4), "Carni", "Hunter", "Chaser", 6, ("Slide", "Scale"), (97, 82)),
    ("Capril", ("Earth", "Air"), (4, 6), "Herbi", "Grazer", "Trooper", 4, ("Scale", "-"), (37, 18)),
    ("Bufon", ("Water", "Shade"), (3, 7), "Carni", "Flutter", "Blighter", 5, ("Swim", "Dig"), (99, 90)),
    ("Pangor", ("Metal", "Earth"), (5, 7), "Carni", "Flutter", "Trooper", 6, ("Dig", "-"), (31, 28)),
    ("Mellbadge", ("Earth", "Shade"), (7, 2), "Omni", "Scavenger", "Blighter", 5, ("Dig", "-"), (98, 88)),
]
BEASTKIN_DRAFTS = {}
for name, types, biomes, feed, diet, cls, rank, actions, abil in BEASTKIN:
    d = draft(name, "Beastkin", "Beastkin", cls, types, biomes, feed, DIET_ID[diet], rank, stage=2,
              actions=actions, tod="any", size=5, abilities=abil, sapient=True)
    line(name + " kin", {1: d})
    BEASTKIN_DRAFTS[name] = d

# --- Loxaloid: the small crafty folk, and the constructs they build ----------
LOX_CLASS = {1: "Trooper", 2: "Chaser", 3: "Blighter", 4: "Hawker", 5: "Trooper"}


def lox(name, v, rank, types, biomes=(1, 4), fixed=None, stage=1, actions=("-", "-"), update="OG"):
    return draft(name, "Loxaloid", "Lox", LOX_CLASS[v], types, biomes, "Omni", DIET_ID["Gourmet"], rank,
                 id=fixed, stage=stage, actions=actions, tod="any", size=3 + stage, sapient=True,
                 update=update)


lox_young = line("Loxlings", {1: lox("Loxkin", 1, 2, ("Light", "None"), fixed=61, actions=("Dig", "-")),
                              2: lox("Loxpip", 2, 2, ("Air", "None"), fixed=188, actions=("Fly", "-")),
                              3: lox("Loxnib", 3, 2, ("Shade", "None"), fixed=189, actions=("Swim", "-"))},
                 fixed_id=86)
lox_adult = line("Lox adults", {1: lox("Loxwarden", 1, 4, ("Light", "Metal"), fixed=35, stage=2, actions=("Scale", "-")),
                                2: lox("Loxrunner", 2, 4, ("Air", "Earth"), fixed=190, stage=2, actions=("Dig", "Fly")),
                                3: lox("Loxhexer", 3, 4, ("Shade", "Spark"), fixed=191, stage=2, actions=("Swim", "-")),
                                4: lox("Loxfalconer", 4, 4, ("Air", "Light"), fixed=192, stage=2, actions=("Fly", "-")),
                                5: lox("Loxguard", 5, 4, ("Metal", "Earth"), fixed=193, stage=2, actions=("Scale", "Dig"))},
                 fixed_id=87)
lox_elder = line("Lox elders", {1: lox("Loxsage", 1, 7, ("Light", "Metal"), stage=3, actions=("Scale", "Teleport")),
                                2: lox("Loxstrider", 2, 7, ("Air", "Earth"), stage=3, actions=("Dig", "Fly")),
                                3: lox("Loxwitch", 3, 7, ("Shade", "Spark"), stage=3, actions=("Swim", "Sleepwalk")),
                                4: lox("Loxskylord", 4, 7, ("Air", "Light"), stage=3, actions=("Fly", "Scale")),
                                5: lox("Loxbulwark", 5, 7, ("Metal", "Earth"), stage=3, actions=("Scale", "Dig"))})
lox_adult["evo1"] = lox_elder
lox_mystic = line("Lox mystics", {1: lox("Runeling", 1, 3, ("Light", "Spark"), stage=1, actions=("Teleport", "-"), update="Rift"),
                                  2: lox("Glyphling", 2, 3, ("Fire", "Light"), stage=1, actions=("Teleport", "-"), update="Rift"),
                                  3: lox("Sigilling", 3, 3, ("Shade", "Ice"), stage=1, actions=("Sleepwalk", "-"), update="Rift")},
                  fixed_id=92)
lox_adept = line("Lox adepts", {1: lox("Runecaster", 1, 6, ("Light", "Spark"), stage=2, actions=("Teleport", "Scale"), update="Rift"),
                                2: lox("Glyphweaver", 2, 6, ("Fire", "Light"), stage=2, actions=("Teleport", "Fly"), update="Rift"),
                                3: lox("Sigilwright", 3, 6, ("Shade", "Ice"), stage=2, actions=("Sleepwalk", "Swim"), update="Rift")},
                 fixed_id=93)
lox_archon = line("Lox archons", {1: lox("Runearchon", 1, 9, ("Light", "Spark"), stage=3, actions=("Teleport", "Wormhole"), update="Rift"),
                                  2: lox("Glyphmarshal", 2, 9, ("Fire", "Light"), stage=3, actions=("Teleport", "Fly"), update="Rift"),
                                  3: lox("Sigilsovereign", 3, 9, ("Shade", "Ice"), stage=3, actions=("Sleepwalk", "Wormhole"), update="Rift")})
lox_mystic["evo1"] = lox_adept
lox_adept["evo1"] = lox_archon
LOX_FOLK = line("Lox folk", {1: lox("Loxmonger", 1, 3, ("Earth", "Light"), stage=2, actions=("Dig", "-")),
                             2: lox("Loxtinker", 2, 3, ("Metal", "Spark"), stage=2, actions=("Scale", "-")),
                             3: lox("Loxfarmer", 3, 3, ("Flora", "Earth"), stage=2, actions=("Dig", "Swim")),
                             4: lox("Loxsailor", 4, 3, ("Water", "Air"), stage=2, actions=("Swim", "Fly")),
                             5: lox("Loxminer", 5, 3, ("Earth", "Metal"), stage=2, actions=("Dig", "Scale"))})
LOX_FOLK["members"][2].kw["abilities"] = (89, 90)
LOX_FOLK["members"][4].kw["abilities"] = (89, 94)


def construct(name, v, rank, types, fixed, stage, boss=False):
    return draft(name, "Loxaloid", "Robots", "Puppet", types, (5, 7), "Geo", DIET_ID["Mineral"], rank,
                 id=fixed, stage=stage, actions=("Scale", "-") if stage > 1 else ("-", "-"), tod="any",
                 size=3 + 2 * stage, boost="Puppet", sapient=stage > 1, boss=boss, obtainable=stage == 1)


dolls = line("Lox dolls", {1: construct("Pocketdoll", 1, 3, ("Metal", "Light"), 147, 1),
                           2: construct("Tinpuppet", 2, 3, ("Metal", "None"), 148, 1),
                           3: construct("Clockdoll", 3, 3, ("Metal", "Spark"), 149, 1),
                           4: construct("Wirepuppet", 4, 3, ("Spark", "Metal"), 150, 1),
                           5: construct("Brassdoll", 5, 3, ("Metal", "Fire"), 151, 1)},
             fixed_id=94)
automata = line("Lox automata", {1: construct("Gearknight", 1, 7, ("Metal", "Light"), 153, 2),
                                 2: construct("Coilwarden", 2, 7, ("Spark", "Metal"), 154, 2),
                                 3: construct("Brassgolem", 3, 7, ("Metal", "Fire"), 155, 2),
                                 4: construct("Sparkjack", 4, 7, ("Spark", "None"), 156, 2),
                                 5: construct("Rivetrogue", 5, 7, ("Metal", "Shade"), 157, 2),
                                 6: construct("Chimeclock", 6, 7, ("Metal", "Spark"), 158, 2),
                                 7: construct("Pendulord", 7, 8, ("Metal", "Earth"), 159, 2)})
colossus = line("Foundry colossus", {1: construct("Colossine", 1, 10, ("Metal", "Fire"), 152, 3, boss=True)})

# --- Riftborn: wraiths that drifted out of the rift, and what they become ----
RIFT_PAIRS = [
    ("Wisplet", "Hollowhex", ("Shade", "None"), (8, 7), 6),
    ("Gloamling", "Voidmaw", ("Shade", "Earth"), (8, 3), 6),
    ("Flickershade", "Riftreaver", ("Shade", "Spark"), (8, 5), 7),
    ("Murkmote", "Ashenhusk", ("Shade", "Fire"), (8, 6), 7),
    ("Sorrowisp", "Grieveheart", ("Shade", "Water"), (8, 3), 7),
    ("Fadeling", "Nullwyrm", ("Shade", "Air"), (8, 4), 8),
]
for young, final, types, biomes, rank in RIFT_PAIRS:
    y = draft(young, "Riftborn", "Wraiths", "Blighter", types, biomes, "Carni", DIET_ID["Scavenger"], rank,
              stage=1, actions=("Sleepwalk", "Wormhole"), tod="night", size=2, rifted=True, update="Rift")
    f = draft(final, "Riftborn", "Mutants", "Blighter", types, biomes, "Carni", DIET_ID["Scavenger"],
              min(10, rank + 2), stage=2, actions=("Wormhole", "Teleport"), tod="any", size=6, rifted=True,
              update="Rift")
    ly = line(young + " drift", {1: y})
    lf = line(final + " drift", {1: f})
    ly["evo1"] = lf
for name, types, biomes, rank in [("Twistfang", ("Shade", "Edge"), (8, 5), 7),
                                  ("Splicebeast", ("Earth", "Shade"), (8, 4), 8),
                                  ("Warpcrab", ("Water", "Shade"), (8, 3), 8),
                                  ("Glitchhound", ("Spark", "Shade"), (8, 6), 9)]:
    types = tuple(t if t in SPECIES_TYPES else "None" for t in types)
    d = draft(name, "Riftborn", "Mutants", "Blighter", types, biomes, "Carni", DIET_ID["Hunter"], rank,
              stage=2, actions=("Wormhole", "-"), tod="any", size=5, rifted=True, update="Rift")
    line(name + " drift", {1: d})

# --- Otherworld: travellers from beyond the sky, met as invaders ------------
OTHERWORLD = [
    # name, types, biomes, rank, fixed id, region list
    ("Skyfarer", ("Air", "Light"), (1, 8), 4, 17, "PAL"),
    ("Cometkin", ("Fire", "Light"), (3, 7), 4, 18, "PAL"),
    ("Nebulite", ("Shade", "Light"), (4, 6), 5, 33, "PAL"),
    ("Driftling", ("Air", "None"), (4, 7), 5, 34, "PAL"),
    ("Astromite", ("Metal", "Spark"), (1, 5), 4, 59, "NTSC"),
    ("Moonstalker", ("Shade", "Ice"), (5, 8), 5, 60, "NTSC"),
    ("Orbiter", ("Metal", "Air"), (2, 4), 5, 82, "NTSC"),
    ("Quasarix", ("Spark", "Light"), (3, 7), 6, 83, "NTSC"),
    ("Starstrider", ("Light", "None"), (1, 6), 3, None, "Red"),
    ("Voidwanderer", ("Shade", "None"), (7, 8), 6, None, "Red"),
    ("Glintseeker", ("Light", "Metal"), (2, 5), 4, None, "Blue"),
    ("Auroraling", ("Ice", "Light"), (6, 3), 4, None, "Blue"),
    ("Meteorbrute", ("Fire", "Earth"), (5, 4), 7, None, "NTSC"),
    ("Eclipsar", ("Shade", "Fire"), (7, 1), 7, None, "PAL"),
]
OTHERWORLD_DRAFTS = []
for name, types, biomes, rank, fixed, where in OTHERWORLD:
    d = draft(name, "Otherworld", "Mutants", "Hawker", types, biomes, "Omni", DIET_ID["Anything"], rank,
              id=fixed, stage=2, actions=("Teleport", "Fly"), tod="any", size=4, sapient=True,
              rifted=8 in biomes, update="Rift", invader=where)
    line(name + " clan", {1: d})
    OTHERWORLD_DRAFTS.append(d)

# --- Primeval, Primal, Extinct and the Creators: the lords of the wild -------
BOSSES = [
    # name, family, race, types, biomes, rank, class
    ("Oldhorn", "Primeval", "Animals", ("Earth", "None"), (1, 4), 3, "Trooper"),
    ("Cragmaw", "Primeval", "Animals", ("Earth", "Metal"), (4, 7), 5, "Trooper"),
    ("Barrowking", "Primeval", "Animals", ("Shade", "Earth"), (7, 2), 7, "Blighter"),
    ("Mirestalker", "Primeval", "Animals", ("Water", "Shade"), (3, 7), 4, "Chaser"),
    ("Sunderhoof", "Primeval", "Animals", ("Fire", "Earth"), (5, 1), 6, "Trooper"),
    ("Deeproot", "Primeval", "Animals", ("Flora", "Earth"), (2, 3), 8, "Trooper"),
    ("Glaciarch", "Primeval", "Animals", ("Ice", "None"), (6, 4), 9, "Trooper"),
    ("Duneleviathan", "Primeval", "Animals", ("Earth", "Water"), (5, 3), 10, "Trooper"),
    ("Kilnfather", "Primal", "Mythicals", ("Fire", "None"), (5, 7), 2, "Chaser"),
    ("Surfcrown", "Primal", "Mythicals", ("Water", "None"), (3, 1), 3, "Hawker"),
    ("Galeborn", "Primal", "Mythicals", ("Air", "None"), (4, 1), 4, "Hawker"),
    ("Bouldersoul", "Primal", "Mythicals", ("Earth", "None"), (7, 4), 5, "Trooper"),
    ("Frostmother", "Primal", "Mythicals", ("Ice", "None"), (6, 3), 6, "Hawker"),
    ("Voltaic", "Primal", "Mythicals", ("Spark", "None"), (2, 5), 7, "Chaser"),
    ("Petalmatron", "Primal", "Mythicals", ("Flora", "None"), (1, 2), 1, "Hawker"),
    ("Gloamcrown", "Primal", "Mythicals", ("Shade", "None"), (7, 8), 8, "Blighter"),
    ("Morningherald", "Primal", "Mythicals", ("Light", "None"), (1, 6), 9, "Hawker"),
    ("Forgesoul", "Primal", "Mythicals", ("Metal", "None"), (5, 6), 10, "Trooper"),
    ("Fossilfin", "Extinct", "Animals", ("Water", "Earth"), (3, 6), 4, "Chaser"),
    ("Amberwing", "Extinct", "Animals", ("Air", "Earth"), (4, 5), 5, "Hawker"),
    ("Shalebeast", "Extinct", "Animals", ("Earth", "None"), (7, 4), 6, "Trooper"),
    ("Tarpitan", "Extinct", "Animals", ("Earth", "Fire"), (5, 3), 7, "Trooper"),
    ("Bonecrest", "Extinct", "Animals", ("Earth", "Shade"), (2, 7), 8, "Blighter"),
    ("Spiralshell", "Extinct", "Animals", ("Water", "Metal"), (6, 3), 9, "Trooper"),
    ("Firstlight", "Creator", "Mythicals", ("Light", "Fire"), (8, 1), 12, "Hawker"),
    ("Lastember", "Creator", "Mythicals", ("Shade", "Fire"), (8, 6), 12, "Blighter"),
]
BOSS_DRAFTS = []
for name, fam, race, types, biomes, rank, cls in BOSSES:
    d = draft(name, fam, race, cls, types, biomes, "Omni", DIET_ID["Anything"], rank, stage=3,
              actions=("-", "-"), tod="any", size=8 + (rank >= 8), boss=True, obtainable=False,
              rifted=fam == "Creator", update="OG")
    line(name + " lineage", {1: d})
    BOSS_DRAFTS.append(d)

BOSS_DRAFTS.append(colossus["members"][1])

# ---------------------------------------------------------------------------
# Species ids: fixed ones first, the rest fill the gaps in the order declared.


def assign_ids():
    used = {d.id for d in DRAFTS if d.id is not None}
    assert len(used) == len([d for d in DRAFTS if d.id is not None]), "duplicate fixed species id"
    nxt = 0
    for d in DRAFTS:
        if d.id is None:
            while nxt in used:
                nxt += 1
            d.id = nxt
            used.add(nxt)
    n = len(DRAFTS)
    assert sorted(used) == list(range(n)), "species ids must fill 0..n-1 (n=%d, max=%d)" % (n, max(used))
    return n


NUM_SPECIES = assign_ids()
BY_ID = {d.id: d for d in DRAFTS}


def assign_lines():
    used = {l["id"] for l in LINE_DRAFTS if l["id"] is not None}
    nxt = 0
    for l in LINE_DRAFTS:
        if l["id"] is None:
            while nxt in used:
                nxt += 1
            l["id"] = nxt
            used.add(nxt)
    n = len(LINE_DRAFTS)
    assert sorted(used) == list(range(n)), "line ids must fill 0..n-1"
    return n


NUM_LINES = assign_lines()

# ---------------------------------------------------------------------------
# Items

ITEMS = [None] * 360
ITEM_BY_NAME = {}


def item(label, typ, category, flag="-", effect=0, m1="-", m2="-", size=1, uses=1, value=10, cost=None,
         rank=1, at=None, tags=()):
    row = {"Label": label, "Type": typ, "Category": category, "Flag": flag, "Effect": effect,
           "Modifier1": m1, "Modifier2": m2, "Size": size, "Uses": uses, "Quality": 100,
           "Value": value, "Cost": cost if cost is not None else max(1, value // 2), "Rank": rank,
           "_tags": set(tags)}
    if at is None:
        at = ITEMS.index(None)
    assert ITEMS[at] is None, "item slot %d taken" % at
    ITEMS[at] = row
    assert label not in ITEM_BY_NAME, label
    ITEM_BY_NAME[label] = at
    return at


# Fixed items the game names by id.
RATION = item("Ration", "Food", "Meal", effect=60, size=2, value=20, cost=8, rank=1, at=75)
PEP_TONIC = item("Pep Tonic", "Tool", "Medicine", flag="Rouser", effect=10, uses=1, value=120, rank=2, at=176,
                 tags=("shop",))
HERB_SALVE = item("Herb Salve", "Tool", "Medicine", flag="Cure", uses=1, value=600, rank=2, at=185,
                  tags=("shop",))
UMBRAL_PRISM = item("Umbral Prism", "Relic", "Evolution", value=4000, cost=1200, rank=8, at=355,
                    tags=("depot", "relic"))
SIGIL_STONE = item("Sigil Stone", "Relic", "Evolution", value=2400, cost=700, rank=5, at=357,
                   tags=("depot", "relic"))

# Everyday food, by food group: (name, modifiers, effect, size, value, rank)
FOODS = [
    ("Grub Jerky", ("Meaty", "-"), 40, 1, 20, 1), ("Pepper Sausage", ("Meaty", "-"), 60, 2, 35, 2),
    ("Hearty Roast", ("Meaty", "-"), 90, 3, 70, 4), ("Smoked Haunch", ("Meaty", "-"), 120, 3, 120, 6),
    ("Carrot Bunch", ("Veggie", "-"), 35, 1, 15, 1), ("Turnip Mash", ("Veggie", "-"), 55, 2, 30, 2),
    ("Garden Stew", ("Veggie", "Grain"), 85, 3, 60, 4), ("Greenleaf Bowl", ("Veggie", "-"), 110, 3, 100, 6),
    ("Minnow Snack", ("Fishy", "-"), 35, 1, 18, 1), ("Salted Herring", ("Fishy", "-"), 60, 2, 35, 2),
    ("River Trout", ("Fishy", "-"), 85, 2, 65, 4), ("Deepsea Fillet", ("Fishy", "-"), 115, 3, 110, 6),
    ("Cricket Crisp", ("Flighty", "-"), 30, 1, 15, 1), ("Moth Morsel", ("Flighty", "-"), 50, 1, 30, 2),
    ("Fowl Drumlet", ("Flighty", "Meaty"), 80, 2, 60, 4), ("Glazed Quail", ("Flighty", "-"), 105, 3, 95, 6),
    ("Speckled Egg", ("Eggy", "-"), 35, 1, 16, 1), ("Boiled Egg", ("Eggy", "-"), 50, 1, 28, 2),
    ("Fluffy Omelette", ("Eggy", "Dairy"), 80, 2, 55, 4), ("Golden Egg Tart", ("Eggy", "Pastry"), 110, 3, 100, 6),
    ("Milk Curd", ("Dairy", "-"), 35, 1, 18, 1), ("Farm Cheese", ("Dairy", "-"), 55, 2, 32, 2),
    ("Cream Pudding", ("Dairy", "Candy"), 80, 2, 60, 4), ("Aged Wheel", ("Dairy", "-"), 110, 3, 105, 6),
    ("Oat Cake", ("Grain", "-"), 40, 1, 15, 1), ("Barley Loaf", ("Grain", "-"), 60, 2, 30, 2),
    ("Millet Porridge", ("Grain", "Dairy"), 85, 3, 55, 4), ("Harvest Bread", ("Grain", "-"), 115, 3, 100, 6),
    ("Sugar Drop", ("Candy", "-"), 25, 1, 12, 1), ("Honey Chew", ("Candy", "-"), 45, 1, 28, 2),
    ("Toffee Brick", ("Candy", "-"), 70, 2, 55, 4), ("Starlight Candy", ("Candy", "-"), 95, 2, 95, 6),
    ("Crumb Bun", ("Pastry", "-"), 35, 1, 16, 1), ("Jam Turnover", ("Pastry", "Candy"), 60, 2, 36, 2),
    ("Meat Pie", ("Pastry", "Meaty"), 90, 3, 70, 4), ("Layer Cake", ("Pastry", "Dairy"), 115, 3, 110, 6),
    ("Wild Tuber", ("Veggie", "-"), 30, 1, 8, 1), ("Bramble Fruit", ("Veggie", "Candy"), 35, 1, 10, 1),
    ("Reed Shoots", ("Veggie", "-"), 30, 1, 9, 2), ("Pine Nut Cluster", ("Grain", "-"), 40, 1, 14, 3),
    ("Cave Mushroom", ("Veggie", "-"), 40, 1, 14, 3), ("Snow Berry", ("Veggie", "Candy"), 45, 1, 18, 4),
    ("Cactus Pear", ("Veggie", "-"), 45, 1, 18, 4), ("Marsh Eel", ("Fishy", "-"), 60, 2, 30, 5),
    ("Rock Honey", ("Candy", "-"), 60, 1, 40, 6), ("Cliff Eggs", ("Eggy", "-"), 65, 2, 40, 7),
    ("Frost Fish", ("Fishy", "-"), 80, 2, 55, 8), ("Rift Fig", ("Veggie", "Candy"), 90, 2, 70, 9),
]
for name, (m1, m2), eff, size, value, rank in FOODS:
    tags = ["food"]
    if value >= 8 and name in ("Wild Tuber", "Bramble Fruit", "Reed Shoots", "Pine Nut Cluster",
                               "Cave Mushroom", "Snow Berry", "Cactus Pear", "Marsh Eel", "Rock Honey",
                               "Cliff Eggs", "Frost Fish", "Rift Fig"):
        tags.append("wild")
    else:
        tags.append("shop")
    item(name, "Food", "Snack" if size == 1 else "Meal", effect=eff, m1=m1, m2=m2, size=size,
         value=value, rank=rank, tags=tags)

DRINKS = [
    ("Spring Water", 30, 8, 1), ("Nettle Tea", 45, 20, 1), ("Berry Juice", 55, 30, 2), ("Warm Milk", 60, 35, 2),
    ("Honey Nectar", 75, 50, 3), ("Ginger Fizz", 85, 65, 4), ("Mountain Brew", 100, 90, 5),
    ("Stormberry Cordial", 120, 130, 7), ("Dew Elixir", 140, 180, 9), ("Dawn Tonic", 160, 240, 10),
]
for name, eff, value, rank in DRINKS:
    mods = {"Warm Milk": ("Dairy", "-"), "Honey Nectar": ("Candy", "-"), "Berry Juice": ("Veggie", "-"),
            "Stormberry Cordial": ("Candy", "Veggie")}.get(name, ("-", "-"))
    item(name, "Drink", "Drink", effect=eff, m1=mods[0], m2=mods[1], size=1, value=value, rank=rank,
         tags=("drink", "shop" if rank <= 5 else "fine"))

FUELS = [("Oil Flask", 50, 25, 1), ("Coal Lump", 70, 40, 2), ("Spark Cell", 90, 60, 4),
         ("Glow Battery", 120, 100, 6), ("Star Coil", 150, 160, 8)]
for name, eff, value, rank in FUELS:
    # Both groups are fuel: anything else in the tank upsets a machine.
    item(name, "Food", "Fuel", effect=eff, m1="Fuel", m2="Fuel", size=1, value=value,
         rank=rank, tags=("fuel", "shop"))

# Treats with a purpose.
TREATS = [
    ("Chaser Treat", "Chaser", ("Meaty", "Candy")), ("Hawker Treat", "Hawker", ("Flighty", "Candy")),
    ("Blighter Treat", "Blighter", ("Fishy", "Candy")), ("Trooper Treat", "Trooper", ("Grain", "Candy")),
]
for name, flag, (m1, m2) in TREATS:
    item(name, "Food", "Treat", flag=flag, effect=20, m1=m1, m2=m2, size=1, value=90, rank=3,
         tags=("treat", "shop"))
BIRTHDAY_CAKE = item("Birthday Cake", "Food", "Treat", flag="Birthday", effect=50, m1="Pastry", m2="Dairy",
                     size=2, value=400, rank=3, tags=("depot", "treat"))
GLOOMCAP = item("Gloomcap", "Food", "Snack", flag="Poison", effect=10, m1="Veggie", size=1, value=6, cost=2,
                rank=2, tags=("wild", "poison"))
PICNIC = item("Picnic Hamper", "Tool", "Feast", flag="Feast", effect=150, size=4, uses=1, value=450, rank=3,
              tags=("shop", "depot"))
ROYAL_FEAST = item("Royal Feast", "Tool", "Feast", flag="Feast", effect=200, m1="-", m2="-", size=4, uses=2,
                   value=1500, rank=7, tags=("depot",))

# Eatery dishes: bigger, dearer, served hot.
DISHES = [
    ("Hotpot of the Day", ("-", "-"), 90, 3, 45, 1), ("Grilled Skewers", ("Meaty", "-"), 100, 3, 55, 2),
    ("Fish Chowder", ("Fishy", "Dairy"), 100, 3, 55, 2), ("Roasted Roots", ("Veggie", "-"), 95, 3, 45, 1),
    ("Noodle Bowl", ("Grain", "-"), 100, 3, 50, 2), ("Sweet Dumplings", ("Candy", "Pastry"), 80, 2, 50, 2),
    ("Cheese Fondue", ("Dairy", "Grain"), 110, 3, 70, 3), ("Egg Fried Rice", ("Eggy", "Grain"), 105, 3, 60, 3),
    ("Berry Crumble", ("Pastry", "Veggie"), 90, 2, 55, 3), ("Hunter's Platter", ("Meaty", "Flighty"), 140, 4, 110, 5),
    ("Fisherman's Pie", ("Fishy", "Pastry"), 130, 4, 100, 5), ("Meadow Salad", ("Veggie", "-"), 90, 2, 40, 1),
    ("Spiced Fritters", ("Flighty", "-"), 95, 2, 55, 3), ("Honey Pancakes", ("Pastry", "Candy"), 110, 3, 75, 4),
    ("Custard Pie", ("Dairy", "Pastry"), 110, 3, 75, 4), ("Harvest Feast Plate", ("-", "-"), 160, 4, 160, 7),
    ("Frost Sorbet", ("Candy", "-"), 70, 1, 50, 4), ("Ember Curry", ("Meaty", "Veggie"), 130, 3, 95, 5),
    ("Seaweed Rolls", ("Fishy", "Veggie"), 100, 2, 65, 4), ("Mushroom Risotto", ("Veggie", "Grain"), 120, 3, 85, 5),
    ("Mixed Grill", ("Meaty", "-"), 150, 4, 140, 7), ("Sunrise Breakfast", ("Eggy", "-"), 110, 3, 70, 3),
    ("Gear Grease Soup", ("Fuel", "Fuel"), 110, 2, 80, 3), ("Cinder Stew", ("Meaty", "-"), 160, 4, 170, 9),
]
for name, (m1, m2), eff, size, value, rank in DISHES:
    item(name, "Food", "Dish", effect=eff, m1=m1, m2=m2, size=size, value=value, rank=rank, tags=("dish",))

TOOLS = [
    ("Detox Drops", "Detox", 1, 80, 2), ("Purging Charcoal", "Detox", 2, 160, 5),
    ("Smelling Salts", "Rouser", 1, 90, 3), ("Alarm Bell", "Rouser", 3, 260, 6),
    ("Dowsing Rod", "Sensor", 5, 220, 3), ("Glow Compass", "Sensor", 8, 520, 7),
    ("Tin Whistle", "Noisy", 5, 60, 1), ("Clatter Drum", "Noisy", 8, 240, 5),
    ("Trail Boots", "Hiker", 10, 180, 2), ("Climbing Pick", "Hiker", 10, 420, 6),
    ("Reed Snorkel", "Diver", 10, 150, 2), ("Brass Diving Bell", "Diver", 10, 640, 8),
    ("Snare Net", "Trap", 3, 120, 2), ("Spring Cage", "Trap", 5, 380, 6),
    ("Crystal Radio", "Radio", 10, 300, 4), ("Signal Beacon", "Radio", 10, 900, 9),
]
for name, flag, uses, value, rank in TOOLS:
    item(name, "Tool", "Gear" if flag != "Cure" else "Medicine", flag=flag, uses=uses, value=value, rank=rank,
         tags=("tool", "shop" if flag == "Cure" else "find"))

# Materials found in the wild, by biome.
MATERIALS = {
    1: ["Clover Sprig", "Dandelion Fluff", "Meadow Reed", "Sun Pebble", "Bee Wax", "Daisy Chain"],
    2: ["Oak Twig", "Acorn Cap", "Pine Resin", "Moss Clump", "Owl Feather", "Bark Strip"],
    3: ["Bog Peat", "Lily Pad", "Frog Jelly", "Marsh Flute", "Silt Pearl", "Cattail Down"],
    4: ["Crag Flint", "Eagle Plume", "Slate Chip", "Goat Wool", "Ridge Crystal", "Thunder Egg"],
    5: ["Dune Glass", "Scarab Shell", "Sun Salt", "Cactus Spine", "Sand Rose", "Mirage Dust"],
    6: ["Rime Shard", "Snow Lichen", "Walrus Ivory", "Frost Fern", "Polar Down", "Glacier Milk"],
    7: ["Cave Quartz", "Bat Wing Leaf", "Glowworm Silk", "Iron Ore", "Stalactite Tip", "Echo Stone"],
    8: ["Rift Ash", "Void Splinter", "Warp Thread", "Null Sand", "Phase Crystal", "Echo Husk"],
}
BIOME_RANK = {1: 1, 2: 1, 3: 2, 4: 3, 5: 3, 6: 4, 7: 4, 8: 6}
for biome, names in MATERIALS.items():
    for k, name in enumerate(names):
        rank = min(10, BIOME_RANK[biome] + k // 2)
        value = 20 + 18 * rank + 4 * k
        item(name, "Material", "Material", value=value, cost=value // 2, rank=rank,
             tags=("material", "biome%d" % biome))
        # a finer grade of the same find, rarer and for higher ranks
        rank2 = min(10, rank + 3)
        value2 = 40 + 40 * rank2 + 6 * k
        item("Fine " + name, "Material", "Material", value=value2, cost=value2 // 2, rank=rank2,
             tags=("material", "fine", "biome%d" % biome))
        if k < 3:
            # the rarest grade, found only in the hardest places
            rank3 = min(10, rank + 6)
            value3 = 100 + 70 * rank3 + 8 * k
            item("Pristine " + name, "Material", "Material", value=value3, cost=value3 // 2, rank=rank3,
                 tags=("material", "fine", "pristine", "biome%d" % biome))

GEMS = [("Rough Garnet", 2), ("Moonglass Shard", 3), ("Sunstone Chip", 3), ("Tide Opal", 4),
        ("Storm Agate", 5), ("Ember Ruby", 5), ("Frost Sapphire", 6), ("Shadow Onyx", 6), ("Verdant Jade", 7),
        ("Prism Diamond", 8), ("Dawn Pearl", 8), ("Rift Garnet", 9), ("Star Amber", 9), ("Crown Opal", 10)]
for name, rank in GEMS:
    value = 120 + 110 * rank
    item(name, "Gem", "Gem", value=value, cost=value // 2, rank=rank, tags=("gem",))

# Cores: the seed of a creature's life, left behind after a fight, one kind per
# family and type.
CORE_WORD = {"Fauna": "Seed", "Beastkin": "Token", "Loxaloid": "Charm", "Riftborn": "Shard",
             "Otherworld": "Star", "Primeval": "Heart", "Primal": "Soul", "Extinct": "Fossil",
             "Creator": "Spark"}
TYPE_WORD = {"Fire": "Flame", "Water": "Tide", "Ice": "Frost", "Earth": "Stone", "Metal": "Iron",
             "Air": "Gale", "Spark": "Bolt", "Flora": "Bloom", "Shade": "Dusk", "Light": "Dawn"}
CORES = {}


def core_for(d):
    if d.race == "Robots":
        key = ("Robots", d.types[0])
        label = TYPE_WORD[d.types[0]] + " Cog"
    else:
        key = (d.family, d.types[0])
        label = TYPE_WORD[d.types[0]] + " " + CORE_WORD[d.family]
    if key not in CORES:
        rank = max(1, min(10, d.rank))
        value = 60 + 60 * rank
        CORES[key] = item(label, "Core", "Core", value=value, cost=value // 2, rank=rank, tags=("core",))
    return CORES[key]


for d in DRAFTS:
    d.core = core_for(d)

# Curios and finer goods for the high ranks fill what is left.
CURIOS = ["Old Coin", "Brass Key", "Faded Map", "Music Box", "Pocket Watch", "Glass Marble", "Silk Ribbon",
          "Wooden Flute", "Clay Figurine", "Lucky Horseshoe", "Tin Soldier", "Spyglass", "Ink Quill",
          "Lantern Wick", "Copper Bell", "Porcelain Cup", "Carved Mask", "Star Chart", "Ancient Scroll",
          "Crown Fragment", "Sun Dial", "Moon Locket", "Rift Compass", "Dragon Scale Fan", "Golden Comb",
          "Silver Thimble", "Amber Brooch", "Jade Whistle", "Obsidian Mirror", "Feather Crown",
          "Hourglass", "Puzzle Box", "Ivory Dice", "Velvet Pouch", "Storm Bottle", "Ember Lamp",
          "Frost Lantern", "Bone Flute", "Shell Horn", "Gilded Acorn", "Rusty Anchor", "Kite String",
          "Pressed Flower", "Chipped Teapot", "Weather Vane", "Glass Eye", "Toy Boat", "Candle Stub",
          "Painted Shell", "Lost Mitten", "Bronze Medal", "Broken Crown", "Sealed Letter", "Iron Lockbox",
          "Singing Bowl", "Clockwork Bird", "Knotted Rope", "Woven Basket", "Pewter Spoon", "Giant's Button"]
RELICS = [("Verdant Relic", 4), ("Tide Relic", 5), ("Ember Relic", 6), ("Gale Relic", 7), ("Night Relic", 8),
          ("Dawn Relic", 9), ("Elder Relic", 10)]
for name, rank in RELICS:
    value = 500 + 300 * rank
    item(name, "Relic", "Relic", value=value, cost=value // 3, rank=rank, tags=("relic",))
for i, name in enumerate(CURIOS):
    if None not in ITEMS:
        break
    rank = 1 + (i * 10) // len(CURIOS)
    value = 60 + 70 * rank
    item(name, "Material", "Curio", value=value, cost=value // 2, rank=rank, tags=("curio",))
extra = 0
while None in ITEMS:
    # Any slot left over becomes a plain sweet so that every id is a real item.
    extra += 1
    item("Wrapped Sweet No.%d" % extra, "Food", "Snack", effect=20, m1="Candy", value=10, rank=1,
         tags=("food", "filler"))
assert extra == 0, "item list too short by %d" % extra


def items_tagged(*tags, rank_lo=1, rank_hi=10):
    out = []
    for i, it in enumerate(ITEMS):
        if all(t in it["_tags"] for t in tags) and rank_lo <= it["Rank"] <= rank_hi:
            out.append(i)
    return out


# ---------------------------------------------------------------------------
# Villages, continents and areas

CONTINENTS = [("Greenvale", (1, 2)), ("Sunmarch", (5, 4)), ("Mirefen", (3, 7)), ("Rimefrost", (6, 4))]
RIFT_CONTINENT = "The Rift"
VILLAGES = [
    # name, continent index
    ("Crossway", 0), ("Pebblewick", 0), ("Lanternhollow", 0),
    ("Sandharrow", 1), ("Kettlecrag", 1), ("Emberhithe", 1),
    ("Reedmoot", 2), ("Bogwillow", 2), ("Glimmerdeep", 2),
    ("Frostbarrow", 3), ("Snowcombe", 3),
]
RED_VILLAGES = [1, 2, 3, 4, 5, 0]
BLUE_VILLAGES = [6, 7, 8, 9, 10, 0]
FACTIONS = ["Wayfarers' Lodge", "Pebble Guild", "Lantern Circle", "Sandriders", "Kettle Smiths",
            "Ember Wardens", "Reed Council", "Willow Sisters", "Glimmer Delvers", "Frost Watch",
            "Snowcombe Herders", "Rift Rangers", "Cartographers", "Seed Keepers", "Beacon Keepers",
            "Tide Pilots", "Stone Masons", "Night Owls", "Star Gazers", "Old Order"]

PREFIXES = {
    1: ["Dewdrop", "Clover", "Buttercup", "Honey", "Breezy", "Sunny", "Daisy", "Thistle", "Poppy", "Primrose",
        "Lark", "Yarrow", "Golden", "Whistle"],
    2: ["Bramble", "Acorn", "Pinecone", "Hazel", "Bracken", "Willow", "Mossy", "Fernleaf", "Old Oak", "Birch",
        "Juniper", "Shadowbough", "Elder", "Rowan"],
    3: ["Murk", "Drizzle", "Cattail", "Sedge", "Frogsong", "Mistwater", "Peat", "Reedy", "Gloam", "Sallow",
        "Bogbean", "Willowmere", "Sunken", "Lantern"],
    4: ["Kestrel", "Flint", "Windy", "Granite", "Eagle", "Thunder", "Slate", "High", "Cloudtop", "Shepherd",
        "Ironstone", "Storm", "Crow's", "Summit"],
    5: ["Saffron", "Amber", "Scorch", "Mirage", "Cinder", "Sunbaked", "Copper", "Scarab", "Ochre", "Dusty",
        "Glass", "Ember", "Salt", "Red Rock"],
    6: ["Frost", "Rime", "Sleet", "Snowdrift", "Icicle", "Polar", "Hoarfrost", "Whiteout", "Glacier", "Winter",
        "Silver", "Pale", "Aurora", "Bitter"],
    7: ["Echo", "Glowworm", "Hollow", "Drip", "Crystal", "Deepdark", "Stalactite", "Tunnel", "Lost", "Whisper",
        "Gemlight", "Blind", "Mole", "Underfall"],
    8: ["Sundered", "Hollow Star", "Null", "Warped", "Shattered", "Flicker", "Fraying", "Last"],
}
LANDFORMS = {
    1: ["Meadow", "Fields", "Downs", "Green", "Lea", "Pasture"],
    2: ["Wood", "Grove", "Thicket", "Copse", "Weald", "Glade"],
    3: ["Marsh", "Fen", "Bog", "Mire", "Sloughs", "Wetlands"],
    4: ["Heights", "Crags", "Ridge", "Tor", "Bluffs", "Pass"],
    5: ["Dunes", "Flats", "Wastes", "Sands", "Mesa", "Basin"],
    6: ["Tundra", "Snowfield", "Drifts", "Icefall", "Barrens", "Steppe"],
    7: ["Caverns", "Grotto", "Hollows", "Depths", "Tunnels", "Cave"],
    8: ["Rift", "Breach", "Scar", "Tear", "Chasm"],
}
FLAVOUR = {
    1: ["Soft grass, sleepy critters", "Wildflowers to the horizon", "A breeze full of seeds"],
    2: ["Tall trees, quiet paths", "Leaves whisper overhead", "Mushrooms under every log"],
    3: ["Mud up to the knees", "Frogs sing all night", "Reeds hide the water"],
    4: ["Steep paths, thin air", "Wind howls on the cliffs", "Rocks tumble from above"],
    5: ["Sand as far as you see", "Heat shimmers on the dunes", "Bones of old giants"],
    6: ["Snow that never melts", "Ice creaks underfoot", "Cold bites the nose"],
    7: ["Dark and dripping", "Crystals glow faintly", "Echoes answer back"],
    8: ["The sky is torn here", "Colours that should not be", "Time stumbles"],
}
ENTRY = {1: "-", 2: "-", 3: "Swim", 4: "Scale", 5: "Dig", 6: "Slide", 7: "Dig", 8: "Wormhole"}

AREAS = []           # area rows
AREA_INFO = []       # meta per area: continent index or None, rank, biome, kind


def area_name(biome, used):
    for p in PREFIXES[biome]:
        for l in LANDFORMS[biome]:
            name = p + " " + l
            if name not in used:
                return name
    raise RuntimeError("out of area names")


USED_AREA_NAMES = set()
for v, (name, ci) in enumerate(VILLAGES):
    biome = CONTINENTS[ci][1][0]
    AREA_INFO.append({"continent": ci, "rank": 1, "biome": biome, "kind": "town", "name": name})
for ci, (cname, biomes) in enumerate(CONTINENTS):
    for r in range(1, 11):
        for k in range(2):
            biome = biomes[(r + k) % 2]
            AREA_INFO.append({"continent": ci, "rank": r, "biome": biome, "kind": "lair" if k else "wild"})
RIFT_AREAS_START = len(AREA_INFO)
for r in range(6, 11):
    AREA_INFO.append({"continent": None, "rank": r, "biome": 8, "kind": "rift"})
EDITION_AREAS = {"Red": [], "Blue": []}
EDITION_NAMES = {
    "Red": [("Crimson Mesa", 5), ("Poppyfire Fields", 1), ("Redcap Heights", 4), ("Rosewood Weald", 2),
            ("Garnet Grotto", 7)],
    "Blue": [("Azure Fen", 3), ("Sapphire Icefall", 6), ("Bluebell Grove", 2), ("Cobalt Tor", 4),
             ("Cornflower Lea", 1)],
}
for edition in ("Red", "Blue"):
    for (name, biome), r in zip(EDITION_NAMES[edition], (2, 4, 6, 8, 10)):
        EDITION_AREAS[edition].append(len(AREA_INFO))
        AREA_INFO.append({"continent": None, "rank": r, "biome": biome, "kind": "edition",
                          "edition": edition, "name": name})
for info in AREA_INFO:
    if "name" not in info:
        info["name"] = area_name(info["biome"], USED_AREA_NAMES)
    assert info["name"] not in USED_AREA_NAMES, info["name"]
    USED_AREA_NAMES.add(info["name"])


# Species of an area: those living in its biome near its rank.
def species_for(biome, rank, tod, want=6, include_rift=False):
    pool = []
    for d in DRAFTS:
        # Bosses wait at the end of the walk; what cannot be recruited is not met on the way.
        if d.kw.get("boss") or not d.kw.get("obtainable", True):
            continue
        if biome not in d.biomes:
            continue
        if d.family == "Riftborn" and biome != 8 and not include_rift:
            continue
        t = d.kw.get("tod", "any")
        if tod == "day" and t == "night":
            continue
        if tod == "night" and t == "day":
            continue
        pool.append(d)
    pool.sort(key=lambda d: (abs(d.rank - rank), d.rank > rank, d.id))
    out = [d.id for d in pool[:want]]
    return sorted(out)


def bosses_for(biome, rank):
    pool = [d for d in BOSS_DRAFTS if d.family != "Creator"]
    pool.sort(key=lambda d: (abs(d.rank - rank) + (0 if biome in d.biomes else 2), d.id))
    return pool


def area_items(biome, rank):
    mats = [i for i in items_tagged("material", "biome%d" % biome) if "fine" not in ITEMS[i]["_tags"]]
    mats = [i for i in mats if ITEMS[i]["Rank"] <= rank + 1] or mats[:2]
    wild = [i for i in items_tagged("wild") if abs(ITEMS[i]["Rank"] - rank) <= 2]
    picks = mats[-4:] + wild[:2]
    if biome in (3, 7) and rank <= 6:
        picks.append(GLOOMCAP)
    return sorted(set(picks))


def area_rare(biome, rank):
    fine = [i for i in items_tagged("material", "fine", "biome%d" % biome) if ITEMS[i]["Rank"] <= rank + 3]
    gems = [i for i in items_tagged("gem") if abs(ITEMS[i]["Rank"] - rank) <= 1]
    picks = fine[-2:] + gems[:2]
    if rank >= 5:
        picks.append(SIGIL_STONE)
    if rank >= 8:
        picks.append(UMBRAL_PRISM)
    relics = [i for i in items_tagged("relic") if ITEMS[i]["Rank"] == rank and i not in (SIGIL_STONE, UMBRAL_PRISM)]
    picks += relics[:1]
    tools = items_tagged("tool", "find", rank_lo=max(1, rank - 2), rank_hi=rank)
    curios = items_tagged("curio", rank_lo=max(1, rank - 1), rank_hi=rank)
    if tools:
        picks.append(tools[(biome + rank) % len(tools)])
    if curios:
        picks.append(curios[(biome * 3 + rank) % len(curios)])
    return sorted(set(picks))


def build_areas():
    rows = []
    boss_turn = 0
    for aid, info in enumerate(AREA_INFO):
        biome, rank, kind = info["biome"], info["rank"], info["kind"]
        cont = CONTINENTS[info["continent"]][0] if info["continent"] is not None else (
            RIFT_CONTINENT if kind == "rift" else "Far Shores")
        day = species_for(biome, rank, "day")
        night = species_for(biome, rank, "night")
        size = 1 + (rank - 1) // 3 if kind != "town" else 1
        entry = "-"
        if kind == "lair" and rank >= 3:
            entry = ENTRY[biome]
        elif kind == "wild" and rank >= 6:
            entry = ENTRY[biome]
        elif kind == "rift":
            entry = ["-", "Fly", "Wormhole", "Sleepwalk", "Teleport"][rank - 6]
        elif kind == "edition" and rank >= 6:
            entry = ENTRY[biome]
        is_boss = kind in ("lair", "rift") or (kind == "edition" and rank >= 4)
        boss_day = boss_night = "-"
        g_day = g_night = "-"
        f_day = f_night = 1
        lvl_day, lvl_night = max(1, 10 * rank - 4), 10 * rank - 2
        if is_boss:
            pool = bosses_for(biome, rank)
            if kind == "rift":
                pool = [d for d in BOSS_DRAFTS if d.rank >= rank] or pool
            bd = pool[boss_turn % min(2, len(pool))]
            bn = pool[(boss_turn + 1) % min(3, len(pool))]
            boss_turn += 1
            boss_day = bd.id
            # One lair in three has no boss at night: the walk simply ends.
            boss_night = "-" if (aid % 3 == 0 and kind == "lair") else bn.id
            g_day = "-" if rank % 2 else rank % 2
            g_night = (aid % 2) if boss_night != "-" else "-"
            f_day = 1
            f_night = 3 if rank >= 6 else 1
        if kind == "rift" and rank == 10:
            creators = [d.id for d in BOSS_DRAFTS if d.family == "Creator"]
            boss_day, boss_night = creators[0], creators[1]
            g_night = g_day = "-"
            f_day = f_night = 1
            lvl_day, lvl_night = 104, 106
        label1 = info["name"] if kind != "town" else info["name"] + " Square"
        label2 = FLAVOUR[biome][aid % 3]
        if kind == "town":
            label2 = "Home of friendly folk"
        rows.append({
            "ShortName": info["name"],
            "Label1": label1,
            "Label2": label2,
            "Biome": BIOMES[biome],
            "BiomeID": biome,
            "Continent": cont,
            "Rank": rank,
            "Size": size,
            "EntryAbility": entry,
            "SpeciesDay": day,
            "SpeciesNight": night,
            "MaxDay": 1 if kind == "town" else 2 + rank // 3,
            "MaxNight": 1 if kind == "town" else 3 + rank // 3 if biome in (7, 8) else 2 + rank // 3,
            "Items": area_items(biome, rank) if kind != "town" else sorted(items_tagged("shop", "food", rank_hi=1)),
            "RareItems": area_rare(biome, rank) if kind != "town" else [ITEM_BY_NAME["Old Coin"]],
            "ItemChance": 40 if kind == "town" else 25 + (2 * rank) // 2,
            "RareItemChance": 5 if kind == "town" else 8 + rank // 2,
            "BossDay": boss_day, "BossNight": boss_night,
            "BossDayGender": g_day, "BossNightGender": g_night,
            "BossDayForm": f_day, "BossNightForm": f_night,
            "BossDayLevel": lvl_day, "BossNightLevel": lvl_night,
            "hasQuests": "FALSE" if kind == "town" or (kind == "rift" and rank == 10) else "TRUE",
            "hasRecruits": "FALSE" if kind == "town" else "TRUE",
            "isBoss": "TRUE" if is_boss else "FALSE",
            "isDark": "TRUE" if biome in (7, 8) else "FALSE",
            "isPopulated": "TRUE" if kind == "town" or rank <= 2 else "FALSE",
            "isUnavoidable": "TRUE" if kind in ("lair", "rift") else "FALSE",
        })
    return rows


def village_areas(v, rank):
    """The areas a player of this rank can travel to from village v."""
    ci = VILLAGES[v][1]
    out = []
    for aid, info in enumerate(AREA_INFO):
        if info["continent"] == ci and info["kind"] in ("wild", "lair"):
            lo = max(1, min(rank, 10) - 1)
            if lo <= info["rank"] <= min(rank, 10):
                out.append(aid)
    if rank >= 6:
        rift = [aid for aid, info in enumerate(AREA_INFO)
                if info["kind"] == "rift" and info["rank"] <= rank and info["rank"] >= min(rank, 10) - 1]
        out += rift
    # Villages of one continent share their wilds but list them in their own order.
    k = v % len(out) if out else 0
    return out[k:] + out[:k]


MAX_RANK = 11  # the rank-up can reach 11 from 10; no village runs out of areas there


def build_colonies():
    rows = []
    for v, (name, ci) in enumerate(VILLAGES):
        biomes = CONTINENTS[ci][1]
        shop = [ITEM_BY_NAME[n] for n in ("Grub Jerky", "Carrot Bunch", "Minnow Snack", "Oat Cake",
                                             "Speckled Egg", "Crumb Bun", "Spring Water", "Nettle Tea",
                                             "Oil Flask")]
        local = {0: ["Pepper Sausage", "Barley Loaf", "Berry Juice", "Chaser Treat"],
                 1: ["Turnip Mash", "Farm Cheese", "Warm Milk", "Trooper Treat"],
                 2: ["Moth Morsel", "Honey Chew", "Honey Nectar", "Hawker Treat"],
                 3: ["Salted Herring", "Jam Turnover", "Ginger Fizz", "Blighter Treat"]}[ci]
        shop += [ITEM_BY_NAME[n] for n in local]
        shop += [HERB_SALVE, PEP_TONIC, PICNIC]
        if v % 2 == 0:
            shop += [ITEM_BY_NAME["Coal Lump"], ITEM_BY_NAME["Boiled Egg"]]
        dishes = items_tagged("dish")
        # Every eatery serves the hotpot and the salad, plus a rotating menu.
        menu = [ITEM_BY_NAME["Hotpot of the Day"], ITEM_BY_NAME["Meadow Salad"]]
        rest = [d for d in dishes if d not in menu]
        for j in range(6):
            menu.append(rest[(v * 3 + j) % len(rest)])
        if v == 0:
            menu.append(BIRTHDAY_CAKE)
        lox_pool = [d.id for d in LOX_FOLK["members"].values()] + [BY_ID[61].id, BY_ID[35].id]
        beast_pool = [d.id for d in BEASTKIN_DRAFTS.values()]
        lox = [lox_pool[(v + j) % len(lox_pool)] for j in range(4)]
        beast = [beast_pool[(v * 2 + j) % len(beast_pool)] for j in range(6)]
        row = {
            "Label1": name,
            "AreaID": v,
            "Continent": CONTINENTS[ci][0],
            "Faction": v,
            "ItemShop": shop,
            "ItemEatery": menu,
            "ListLox": sorted(set(lox)),
            "ListBeastkin": sorted(set(beast)),
            "LoxChance": [30, 45, 25, 60, 50, 35, 20, 40, 55, 30, 25][v],
        }
        for r in range(1, MAX_RANK + 1):
            row[str(r)] = village_areas(v, r)
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------
# Species rows


def ability_pair(d):
    if "abilities" in d.kw:
        return d.kw["abilities"]
    t1 = d.types[0]
    by_type = {"Fire": 24, "Water": 58, "Ice": 28, "Earth": 39, "Metal": 47, "Air": 18, "Spark": 7,
               "Flora": 34, "Shade": 75, "Light": 13}
    a1 = by_type[t1]
    a2 = "-"
    if d.family == "Fauna":
        a2 = {1: 42, 2: 43, 3: 78}[d.kw["stage"]] if d.id % 3 else "-"
        if t1 == "Flora" and d.kw["stage"] == 1:
            a2 = 46
    elif d.family == "Riftborn":
        a1, a2 = (0, 76) if d.race == "Wraiths" else (0, 48)
    elif d.race == "Robots":
        a1, a2 = 31, 47
    elif d.family == "Loxaloid":
        a2 = [82, 43, 37, 79, 42][d.variant - 1]
    elif d.family == "Otherworld":
        a2 = [79, 53, 19, 72, 73][d.id % 5]
    elif d.family in ("Primeval", "Extinct"):
        a2 = [54, 31, 20, 28][d.id % 4]
    elif d.family == "Primal":
        a2 = [78, 53, 73, 72][d.id % 4]
    elif d.family == "Creator":
        a1, a2 = 13, 0
    if a2 == a1:
        a2 = "-"
    return a1, a2


def weakness(d):
    t1 = d.types[0]
    weak_a = COUNTER[t1]
    weak_b = SECOND_COUNTER[d.types[1]] if d.types[1] != "None" else SECOND_COUNTER[t1]
    resist_a = t1
    resist_b = d.types[1] if d.types[1] != "None" else "Blunt"
    size = d.kw["size"]
    # Soft little bodies fear stabs, big armoured ones shrug off blows.
    if size <= 2 and d.id % 2 == 0:
        weak_a = "Stab"
    if size >= 7 or d.race == "Robots":
        resist_b = "Blunt" if d.race != "Robots" else "Edge"
    if t1 in ("Metal", "Earth") and d.id % 3 == 0:
        resist_a = "Edge"
    if weak_b == resist_b:
        resist_b = "Blast" if weak_b != "Blast" else "Blunt"
    if weak_a == resist_a:
        resist_a = "Edge" if weak_a != "Edge" else "Stab"
    return weak_a, weak_b, resist_a, resist_b


ROLE_WEIGHTS = {"Chaser": (1.15, 0.85, 1.2), "Hawker": (1.1, 0.8, 1.25), "Blighter": (1.2, 0.9, 1.0),
                "Trooper": (0.95, 1.3, 0.8), "Puppet": (1.0, 1.25, 0.85)}


def species_row(d):
    stage = d.kw["stage"]
    rank = d.rank
    boss = d.kw.get("boss", False)
    base = 26 + 6 * rank + (3 if boss else 0)
    wa, wd, ws = ROLE_WEIGHTS[d.cls]
    jitter = lambda: rng.randint(-4, 4)
    atk = max(10, int(round(base * wa)) + jitter())
    dfn = max(10, int(round(base * wd)) + jitter())
    spd = max(10, int(round(base * ws)) + jitter())
    hp = 3 + rank // 2 + (2 if d.cls in ("Trooper", "Puppet") else 0) + (1 if boss else 0) + rng.randint(0, 1)
    power = 3 + 2 * rank + (6 if boss else 0) + (2 if d.kw.get("sapient") else 0)
    if "abilities" in d.kw and d.family in ("Beastkin", "Loxaloid") and d.kw["abilities"][0] >= 81:
        power = 18  # keepers carry the weight of a village
    size = min(11, d.kw["size"])
    # Savagery is what lets damage keep up with hit points as levels climb.
    savagery = 12 + 2 * rank + (3 if d.feed == "Carni" else 0) + (3 if boss else 0)
    dimorph = 0
    if d.family == "Fauna" and stage >= 2:
        dimorph = [0, 0, 1, -1, 0, 2, -2, 0][d.id % 8]
    elif d.family == "Beastkin":
        dimorph = [0, 1, -1, 0][d.id % 4]
    a1, a2 = ability_pair(d)
    attacks = pick_attacks(d.types, rank, stage)
    b1, b2 = d.biomes
    wk_a, wk_b, rs_a, rs_b = weakness(d)
    compliance = {"Fauna": [3, 3, 2][stage - 1], "Beastkin": 4, "Loxaloid": 4, "Riftborn": 2, "Otherworld": 3,
                  "Primeval": 2, "Primal": 2, "Extinct": 2, "Creator": 2}[d.family]
    if d.race == "Robots":
        compliance = 5
    comradery = {"Fauna": 2, "Beastkin": 4, "Loxaloid": 5, "Riftborn": 1, "Otherworld": 2}.get(d.family, 1)
    moxie = [1, 2, 1, 3, 2][d.id % 5]
    pitch = [1, 1, 2, 1, 3][(d.id // 5) % 5]
    if d.family == "Riftborn":
        pitch += 1
    grow = {1: 10 + rank, 2: 30 + 3 * rank, 3: 60 + 4 * rank}[stage]
    lifespan = grow * 6 + 128
    towns = [v for v, (_, ci) in enumerate(VILLAGES) if set(CONTINENTS[ci][1]) & set(d.biomes)] or [0]
    town1 = towns[d.id % len(towns)]
    town2 = towns[(d.id + 1) % len(towns)]
    effect = {"Riftborn": "Dispel", "Creator": "Sparkle", "Primal": "Sparkle", "Otherworld": "Sparkle"}.get(
        d.family, "Poof")
    if d.race == "Robots":
        effect = "Shatter"
    elif d.family in ("Primeval", "Extinct"):
        effect = "Smoke"
    egg = {"Fauna": 0, "Beastkin": 1, "Loxaloid": 2, "Riftborn": 3, "Otherworld": 4, "Primeval": 5,
           "Primal": 6, "Extinct": 5, "Creator": 7}[d.family]
    if d.race == "Robots":
        egg = 8
    elif d.family == "Fauna":
        egg = ELEMENTAL.index(d.types[0]) % 5 if d.types[0] in ELEMENTAL else 0
        egg = [0, 9, 10, 11, 12][egg]
    value = 1 + rank // 3 + (1 if d.kw.get("sapient") else 0)
    if boss:
        value = 8
    personality = (d.id * 7 + 3) % 30
    drive = (d.id * 5 + 1) % 22
    update = d.kw.get("update", "OG" if d.family not in ("Riftborn", "Otherworld") else "Rift")
    return {
        "Species": d.name,
        "SpeciesID": d.line["id"],
        "SpeciesNo": d.variant,
        "Type 1": d.types[0],
        "Type 2": d.types[1],
        "Race": d.race,
        "Family": d.family,
        "Class": d.cls,
        "BoostType": d.kw.get("boost", "-"),
        "Feed": d.feed,
        "DietID": d.diet,
        "Capacity": RACE_INDEX[d.race],
        "Rank": rank,
        "Value": value,
        "Power": power,
        "HP": hp, "ATK": atk, "DEF": dfn, "SPD": spd,
        "Size": size,
        "Savagery": savagery,
        "Dimorphism": dimorph,
        "Ability1ID": a1, "Ability2ID": a2,
        "Attack1ID": attacks[0], "Attack2ID": attacks[1], "Attack3ID": attacks[2], "Attack4ID": attacks[3],
        "Action1": d.kw["actions"][0], "Action2": d.kw["actions"][1],
        "Biome1": BIOMES[b1], "Biome2": BIOMES[b2], "Biome1ID": b1, "Biome2ID": b2,
        "Compliance": compliance,
        "Comradery": comradery,
        "Moxie": moxie,
        "Pitch": pitch,
        "Lifespan": lifespan,
        "GrowthPeriod": grow,
        "PersonalityID": personality,
        "DriveID": drive,
        "Town1ID": town1, "Town2ID": town2,
        "CoreID": d.core,
        "EffectType": effect,
        "EggType": egg,
        "Resist A": rs_a, "Resist B": rs_b,
        "Weak A": wk_a, "Weak B": wk_b,
        "Update": update,
        "isBoss": "TRUE" if boss else "FALSE",
        "isObtainable": "TRUE" if d.kw.get("obtainable", not boss) else "FALSE",
        "isRifted": "TRUE" if d.kw.get("rifted") else "FALSE",
        "isSapient": "TRUE" if d.kw.get("sapient") else "FALSE",
    }


SPECIES_COLUMNS = ["Species", "SpeciesID", "SpeciesNo", "Type 1", "Type 2", "Race", "Family", "Class",
                   "BoostType", "Feed", "DietID", "Capacity", "Rank", "Value", "Power", "HP", "ATK", "DEF",
                   "SPD", "Size", "Savagery", "Dimorphism", "Ability1ID", "Ability2ID", "Attack1ID",
                   "Attack2ID", "Attack3ID", "Attack4ID", "Action1", "Action2", "Biome1", "Biome2",
                   "Biome1ID", "Biome2ID", "Compliance", "Comradery", "Moxie", "Pitch", "Lifespan",
                   "GrowthPeriod", "PersonalityID", "DriveID", "Town1ID", "Town2ID", "CoreID", "EffectType",
                   "EggType", "Resist A", "Resist B", "Weak A", "Weak B", "Update", "isBoss", "isObtainable",
                   "isRifted", "isSapient"]

STARTER_GROUPS = [0, 1, 2, 3, 4, 6, 7, 8, 12]
for gi in STARTER_GROUPS:
    FAUNA_DRAFTS[gi][0].kw["starter"] = True

SPECIES_ROWS = []
for sid in range(NUM_SPECIES):
    d = BY_ID[sid]
    row = species_row(d)
    if d.kw.get("starter"):
        row["Compliance"] = 4
        row["Comradery"] = 3
    SPECIES_ROWS.append(row)


def build_alts():
    width = max(max(l["members"]) for l in LINE_DRAFTS)
    rows = [None] * NUM_LINES
    for l in LINE_DRAFTS:
        row = {"Line": l["name"],
               "Evo1ID": l["evo1"]["id"] if l["evo1"] else "-",
               "Evo2ID": l["evo2"]["id"] if l["evo2"] else "-"}
        for v in range(1, width + 1):
            row[str(v)] = l["members"][v].id if v in l["members"] else "-"
        rows[l["id"]] = row
    return rows, width


# ---------------------------------------------------------------------------
# Ranks, quests, raids, tourneys

QUESTS = [("Survey", "Zone"), ("Hunt", "Species"), ("Showdown", "Species"), ("Trek", "Zone"),
          ("Escort", "Citizen"), ("Egg Search", "Species"), ("Errand", "Citizen"), ("Delivery", "Item")]

RANK_THRESHOLD = 1000  # the same bar at every rank, so the keeper's profile shows what is needed


def build_ranks():
    rows = []
    for r in range(1, MAX_RANK + 2):  # row r-1 for rank r; the last row is read at rank 10 and 11
        if r == 1:
            kinds = [3, 3, 7, 7]
        elif r == 2:
            kinds = [1, 3, 3, 7, 7]
        elif r <= 5:
            kinds = [1, 2, 3, 3, 5, 7, 7]
        else:
            kinds = [1, 2, 2, 3, 5, 7, 7]
        rows.append({
            "Threshold": RANK_THRESHOLD,
            "Cash": [150, 250, 400, 550, 750, 1000, 1300, 1650, 2050, 2500, 3000, 3600][r - 1],
            "EXP": min(300, 190 + 10 * r),
            "MaxLapse": min(7, 2 + (r + 1) // 2),
            "TypesFree": kinds,
            "TypesCommand": kinds,
        })
    return rows


RAIDS = [
    ("Burrow Brawl", 1, (1,)), ("Thicket Scuffle", 1, (2,)), ("Marsh Mayhem", 2, (3,)),
    ("Ridge Rumble", 3, (4,)), ("Dune Clash", 3, (5,)), ("Cavern Crush", 4, (7,)),
    ("Snowbound Siege", 4, (6,)), ("Woodland War", 5, (2, 1)), ("Tidal Tumult", 5, (3,)),
    ("Highland Havoc", 6, (4, 6)), ("Sunscorch Stampede", 6, (5,)), ("Deepdark Descent", 7, (7,)),
    ("Frozen Fury", 8, (6, 4)), ("Riftgate Rush", 8, (8,)), ("Storm of Ages", 9, (1, 3, 5)),
    ("Last Light", 10, (8, 7)),
]


def build_raids():
    rows = []
    for title, rank, biomes in RAIDS:
        pool = []
        for b in biomes:
            pool += species_for(b, rank, "any", want=5, include_rift=True)
        pool = sorted(set(pool))[:7]
        bosses = [d.id for d in sorted(BOSS_DRAFTS, key=lambda d: (abs(d.rank - rank - 1), d.id))
                  if d.family != "Creator"][:3]
        if rank == 10:
            bosses = [d.id for d in BOSS_DRAFTS if d.family == "Creator"]
        rows.append({
            "Title": title, "Rank": rank, "RecLevel": 10 * rank, "Waves": 3 + rank // 2,
            "Pool": pool, "Bosses": bosses, "MinLevel": max(1, 10 * rank - 9), "MaxLevel": 10 * rank + 1,
            "CashReward": 300 + 450 * rank, "RankReward": 80 + 20 * rank,
        })
    return rows


TOURNEY_TITLES = ["Dewdrop Cup", "Acorn Cup", "Bramble Cup", "Copper Cup", "Thistle Cup", "Cinder Cup",
                  "Harvest Cup", "Riverstone Cup", "Amber Cup", "Gale Cup", "Frost Cup", "Iron Cup",
                  "Moonlit Cup", "Sunforge Cup", "Tempest Cup", "Glacier Cup", "Obsidian Cup",
                  "Starfall Cup", "Rift Cup", "Crown Cup", "Elder Cup", "Paragon Cup"]
MAX_OPPONENTS = 8


def build_tourneys():
    rows = []
    fighters = [d for d in DRAFTS if not d.kw.get("boss") and d.family != "Riftborn"]
    for t, title in enumerate(TOURNEY_TITLES):
        count = min(MAX_OPPONENTS, 3 + t // 4)
        level = max(1, int(round(1 + 4.4 * t)))
        target_rank = 1 + (t * 9) // 21
        spread = 1
        pool = [d for d in fighters if abs(d.rank - target_rank) <= spread]
        while len(pool) < count + 3:
            spread += 1
            pool = [d for d in fighters if abs(d.rank - target_rank) <= spread]
        pool.sort(key=lambda d: (-int(bool(d.kw.get("sapient"))), d.id))
        start = (t * 7) % len(pool)
        picks = []
        j = 0
        while len(picks) < count:
            cand = pool[(start + j) % len(pool)]
            if cand.id not in [p.id for p in picks]:
                picks.append(cand)
            j += 1
        picks.sort(key=lambda d: (d.rank, d.id))
        row = {"Title": title, "ID": t, "Count": count, "RecLevel": level + count, "Reward": 50 * int(round(6 * 1.21 ** t)) * 1,
               "Level": level}
        for n in range(1, MAX_OPPONENTS + 1):
            if n <= count:
                d = picks[n - 1]
                row[str(n)] = d.id
                row["Species%d" % n] = d.name
                row["Gender%d" % n] = (t + n) % 2
                row["Form%d" % n] = 1
                row["Level%d" % n] = n - 1
            else:
                row[str(n)] = "-"
                row["Species%d" % n] = "-"
                row["Gender%d" % n] = "-"
                row["Form%d" % n] = "-"
                row["Level%d" % n] = "-"
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------
# Small tables

SHELLS = ["Classic", "Coral", "Mint", "Lilac", "Sky", "Sunflower", "Midnight", "Pearl", "Ember", "Moss",
          "Frost", "Gilded"]
RED_SHELLS = [0, 1, 4, 5, 8, 10, 11]
BLUE_SHELLS = [0, 2, 3, 6, 7, 9, 11]

DEX_REMARKS = {
    "Fauna": ["Naps in warm spots", "Follows anything shiny", "Grows fast when fed well", "Shy at first",
              "Loves a good scratch", "Sings at sunrise", "Hoards tiny treasures", "Never sits still"],
    "Beastkin": ["Talks a lot", "Runs a market stall", "Keeps old stories", "A fine neighbour"],
    "Loxaloid": ["Builds little things", "Tinkers all night", "Proud of its charms", "Trades fairly"],
}

TRANSFER = [("Pet1Kind", "Pet2Kind"), ("Pet1Sex", "Pet2Sex"), ("Pet1Shape", "Pet2Shape"),
            ("Pet1Level", "Pet2Level"), ("Pet1Exp", "Pet2Exp"), ("Pet1Temper", "Pet2Temper"),
            ("Pet1BornDay", "Pet2BornDay"), ("Pet1BornMonth", "Pet2BornMonth"), ("Pet1Mood", "Pet2Mood"),
            ("Pet1Bond", "Pet2Bond")]

FORMS = [("Young", 1.2, 0.8), ("Normal", 1.0, 1.0), ("Elder", 0.8, 1.1), ("Feral", 1.5, 1.25)]

# Constants: one game minute a second, needs every game hour.
DATA_CONSTANTS = {
    "Update": "Rift",
    "Revision": 23,
    "ClockRate": 1,
    "RefreshRate": 60,
    "EventRate": 2,
    "StartingHour": 8,
}


def build_data(colonies):
    adopt = sorted({62, 190, 191, 192, 193} | {FAUNA_DRAFTS[g][0].id for g in range(len(FAUNA_DRAFTS))
                                               if FAUNA_DRAFTS[g][0].rank <= 3}
                   | {d.id for d in dolls["members"].values()})
    depot = [SIGIL_STONE, UMBRAL_PRISM, BIRTHDAY_CAKE, ROYAL_FEAST, PICNIC, ITEM_BY_NAME["Signal Beacon"],
             ITEM_BY_NAME["Stormberry Cordial"], ITEM_BY_NAME["Dew Elixir"], ITEM_BY_NAME["Glow Battery"],
             ITEM_BY_NAME["Smoked Haunch"], ITEM_BY_NAME["Layer Cake"], ITEM_BY_NAME["Deepsea Fillet"]]
    # The wanderers that come only under special conditions (night, a tired team...)
    # are not in these lists; the lists hold the everyday ones.
    by = {d.name: d.id for d in OTHERWORLD_DRAFTS}
    red = [by["Starstrider"], by["Voidwanderer"], by["Meteorbrute"]]
    blue = [by["Glintseeker"], by["Auroraling"], by["Eclipsar"]]
    ntsc = [by["Meteorbrute"], by["Starstrider"], by["Glintseeker"]]
    pal = [by["Eclipsar"], by["Auroraling"], by["Voidwanderer"]]
    row0 = dict(DATA_CONSTANTS)
    row0.update({"Adoptables": adopt, "DepotItems": depot, "VersionAreas": EDITION_AREAS["Red"],
                 "Invaders": red, "RegionalInvaders": ntsc})
    row1 = {k: "-" for k in DATA_CONSTANTS}
    row1.update({"Adoptables": "-", "DepotItems": "-", "VersionAreas": EDITION_AREAS["Blue"],
                 "Invaders": blue, "RegionalInvaders": pal})
    return [row0, row1]


# ---------------------------------------------------------------------------
# Output


def cell(v):
    if isinstance(v, (list, tuple)):
        return ",".join(str(x) for x in v)
    if isinstance(v, float):
        return ("%.4f" % v).rstrip("0").rstrip(".")
    return str(v)


def write_table(out_dir, name, columns, rows):
    buf = io.StringIO()
    w = csv.writer(buf, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    w.writerow(columns)
    for row in rows:
        w.writerow([cell(row[c]) for c in columns])
    path = os.path.join(out_dir, name + ".csv")
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(buf.getvalue())
    return len(rows)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "res", "data"))
    args = ap.parse_args()
    out = os.path.normpath(args.out)
    os.makedirs(out, exist_ok=True)
    for f in os.listdir(out):
        if f.endswith(".csv"):
            os.remove(os.path.join(out, f))

    tables = {}
    tables["species"] = (SPECIES_COLUMNS, SPECIES_ROWS)
    item_cols = ["Label", "Type", "Category", "Flag", "Effect", "Modifier1", "Modifier2", "Size", "Uses",
                 "Quality", "Value", "Cost", "Rank"]
    tables["items"] = (item_cols, ITEMS)
    area_rows = build_areas()
    tables["areas"] = (list(area_rows[0].keys()), area_rows)
    colonies = build_colonies()
    tables["colonies"] = (list(colonies[0].keys()), colonies)
    pers = build_personalities()
    tables["personalities"] = (list(pers[0].keys()), pers)
    diets = build_diets()
    tables["diets"] = (list(diets[0].keys()), diets)
    tables["races"] = (["Race", "FeedBonus"], [{"Race": r, "FeedBonus": FEED_BONUS[r]} for r in RACES])
    tables["types"] = (SPECIES_TYPES, [{t: i for i, t in enumerate(SPECIES_TYPES)}])
    ranks = build_ranks()
    tables["ranks"] = (list(ranks[0].keys()), ranks)
    tables["quests"] = (["Title", "Target"], [{"Title": t, "Target": g} for t, g in QUESTS])
    raids = build_raids()
    tables["raids"] = (list(raids[0].keys()), raids)
    tourneys = build_tourneys()
    tables["tourneys"] = (list(tourneys[0].keys()), tourneys)
    tables["tourneys_patch"] = (["Progress"], [{"Progress": i} for i in range(len(tourneys))])
    tables["attacks"] = (["Identifier", "Type", "Element", "Power", "Accuracy", "Range", "Sprite"], ATTACKS)
    tables["forms"] = (["Form", "Decay", "Power"], [{"Form": n, "Decay": d, "Power": p} for n, d, p in FORMS])
    alts, width = build_alts()
    tables["alts"] = (["Line", "Evo1ID", "Evo2ID"] + [str(v) for v in range(1, width + 1)], alts)
    tables["factions"] = (["ShortName"], [{"ShortName": f} for f in FACTIONS])
    tables["transfer"] = (["1", "2"], [{"1": a, "2": b} for a, b in TRANSFER])
    tables["shell"] = (["Name", "SheetID"], [{"Name": n, "SheetID": 2 + i % 6} for i, n in enumerate(SHELLS)])
    tables["Red_shell"] = (["ID", "Shell"], [{"ID": i, "Shell": SHELLS[i]} for i in RED_SHELLS])
    tables["Blue_shell"] = (["ID", "Shell"], [{"ID": i, "Shell": SHELLS[i]} for i in BLUE_SHELLS])
    tables["dex"] = (["ID", "Dex", "Breed", "Bias", "Update", "isViewable"], build_dex())
    starters = [FAUNA_DRAFTS[g][0] for g in STARTER_GROUPS]
    tables["starters"] = (["ID", "Species", "Type 1", "Type 2"],
                          [{"ID": d.id, "Species": d.name, "Type 1": d.types[0], "Type 2": d.types[1]}
                           for d in starters])
    keepers = [BEASTKIN_DRAFTS[n] for n in ("Tabbin", "Houndel", "Ursek", "Lapinet", "Corvisk", "Cervaun", "Felhorn",
                                                       "Mellbadge", "Bufon")]
    keepers += [LOX_FOLK["members"][2], LOX_FOLK["members"][4]]
    tables["players"] = (["ID", "Species", "Type 1", "Type 2"],
                         [{"ID": d.id, "Species": d.name, "Type 1": d.types[0], "Type 2": d.types[1]}
                          for d in keepers])
    tables["Red_villages"] = (["ID", "Name1"], [{"ID": v, "Name1": VILLAGES[v][0]} for v in RED_VILLAGES])
    tables["Blue_villages"] = (["ID", "Name1"], [{"ID": v, "Name1": VILLAGES[v][0]} for v in BLUE_VILLAGES])
    data = build_data(colonies)
    tables["data"] = (list(data[0].keys()), data)

    total = 0
    for name in sorted(tables):
        cols, rows = tables[name]
        total += write_table(out, name, cols, rows)
    print("%d tables, %d rows written to %s" % (len(tables), total, out))


def build_dex():
    order = []
    for stages in FAUNA_DRAFTS:
        for d in stages:
            order.append(d)
    fauna_rest = [d for d in DRAFTS if d.family == "Fauna" and d not in order]
    order += fauna_rest
    order += list(BEASTKIN_DRAFTS.values())
    order += [d for d in DRAFTS if d.family == "Loxaloid" and d.race == "Lox"]
    order = order[:124]
    rows = []
    for n, d in enumerate(order, start=1):
        remarks = DEX_REMARKS.get(d.family, DEX_REMARKS["Fauna"])
        rows.append({"ID": d.id, "Dex": n, "Breed": d.name, "Bias": remarks[d.id % len(remarks)],
                     "Update": SPECIES_ROWS[d.id]["Update"], "isViewable": "TRUE"})
    secret = [d for d in BOSS_DRAFTS if d.family == "Creator"][0]
    rows.append({"ID": secret.id, "Dex": 219, "Breed": "???", "Bias": "Not yet seen", "Update": "???",
                 "isViewable": "FALSE"})
    return rows


if __name__ == "__main__":
    sys.exit(main())
