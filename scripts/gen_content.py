#!/usr/bin/env python3
"""Writes the game's default content: the local text assets of every
remote-configuration key and the other built-in tables (assets/config/), and
the English texts of items, tasks, levels and missions (assets/lang/en/).

Run from anywhere: `python3 scripts/gen_content.py`. The output is
deterministic (a fixed random seed), so re-running it only changes files
whose tables changed. Check the result with `scripts/check_content.py`.
"""

import json
import random
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep scripts/ free of a __pycache__ folder
from content_data import (ACHIEVEMENTS, AD_PLACEMENTS, CHESTS, COLLECT_CHAINS, CONSUMABLES,
                          DAILY_MISSIONS, DAY_NAMES, DICE_NAMES, END_LEVEL, END_TASK,
                          EVENT_PIECES, FAMILIES, FREE_PRODUCERS, GEN_LEVELS,
                          GENERATOR_TUNING, LAST_LEVEL, LEVELS_PER_ROOM, PART_LEVELS,
                          PROD_LEVELS, RECIPE, RESOURCE_TABLES, ROOMS, RUSH_TOKENS,
                          SAND_NAMES, TASK_TITLES)

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
CONFIG = ROOT / "assets" / "config"
LANG = ROOT / "assets" / "lang" / "en"

NONE, DOUBLE_BUBBLE, COBWEBBED, SEAL_CARTON, SEAL_TO_NONE = range(5)
REMOVE_WHEN_EMPTY = "999_999_999"


def iid(type_id, item_type, level):
    return f"{type_id}_{item_type}_{level}"


def kv(key, value):
    return {"Key": str(key), "Value": str(value)}


# ---------------------------------------------------------------------------
# Item catalogue
# ---------------------------------------------------------------------------

def item(id_, item_type, level, type_id, cost, merge_id="", sell=0, board=-1, **extra):
    record = {
        "ID": id_, "ItemType": item_type, "ItemLevel": level, "ItemTypeID": type_id,
        "Rarity": 1, "Cost": cost, "MergeID": merge_id, "IconID": "", "SellPrice": sell,
        "SubType": 0, "SubTypeDrop": [], "SubTypeDropPoint": [], "MaxStackSubType": 0,
        "DropPerStackSubType": 0, "SubTypeRecharge": 0, "DropItem": [], "DropItemPoint": [],
        "NumberDropPerStack": 0, "MaxStack": 0, "StackRecharge": 0, "SpeedUpCost": 0,
        "DropItemLastID": "", "BoardConfig": board,
    }
    record.update(extra)
    return record


def drop_table(entries):
    """[(item id, weight, counter)] -> the DropItem / DropItemPoint pair."""
    return ([kv(i, w) for i, w, _ in entries], [kv(i, c) for i, _, c in entries])


def chain_item_type(fam, level):
    return 1 if level <= PART_LEVELS else 2


def gen_id(fam, level):
    return iid(fam["gen_type"], chain_item_type(fam, level), level)


def prod_id(fam, level):
    return iid(fam["prod_type"], 1, level)


def family_items(fam):
    items = []
    for level in range(1, GEN_LEVELS + 1):
        merge = gen_id(fam, level + 1) if level < GEN_LEVELS else ""
        if level <= PART_LEVELS:
            items.append(item(gen_id(fam, level), 1, level, fam["gen_type"],
                              cost=15 * 2 ** (level - 1), merge_id=merge, sell=level,
                              board=fam["board"]))
            continue
        per_stack, stacks, recharge, speed_up, drops = GENERATOR_TUNING[level]
        drop_item, drop_point = drop_table([(prod_id(fam, p), w, c) for p, w, c in drops])
        extra = {}
        if fam["key"] == "garden" and level == GEN_LEVELS:
            # The greenhouse also seeds its neighbour cells on its own.
            extra = {
                "SubType": 1,
                "SubTypeDrop": [kv(prod_id(fam, 1), 60), kv(prod_id(fam, 2), 40)],
                "SubTypeDropPoint": [kv(prod_id(fam, 1), 3), kv(prod_id(fam, 2), 3)],
                "MaxStackSubType": 2, "DropPerStackSubType": 2, "SubTypeRecharge": 1800,
            }
        items.append(item(gen_id(fam, level), 2, level, fam["gen_type"],
                          cost=200 * 2 ** (level - 4), merge_id=merge, sell=5 * (level - 3),
                          board=fam["board"], DropItem=drop_item, DropItemPoint=drop_point,
                          NumberDropPerStack=per_stack, MaxStack=stacks,
                          StackRecharge=recharge, SpeedUpCost=speed_up, **extra))
    for level in range(1, PROD_LEVELS + 1):
        merge = prod_id(fam, level + 1) if level < PROD_LEVELS else ""
        items.append(item(prod_id(fam, level), 1, level, fam["prod_type"],
                          cost=10 * 2 ** (level - 1), merge_id=merge,
                          sell=max(1, 2 ** (level - 1) // 2), board=fam["board"]))
    return items


CONSUMABLE_COST_PER_UNIT = {202: 2, 204: 1, 206: 10, 209: 1 / 6, 210: 1 / 10, 211: 100, 5001: 10}


def consumable_items():
    items = []
    for type_id, names in CONSUMABLES.items():
        table = RESOURCE_TABLES[type_id]
        for level in range(1, len(names) + 1):
            merge = iid(type_id, 4, level + 1) if level < len(names) else ""
            amount = table[level - 1] if type_id != 5001 else level
            cost = max(5, int(amount * CONSUMABLE_COST_PER_UNIT[type_id]))
            items.append(item(iid(type_id, 4, level), 4, level, type_id, cost, merge))
    for level in range(1, len(SAND_NAMES) + 1):
        merge = iid(208, 1, level + 1) if level < len(SAND_NAMES) else "209_4_1"
        items.append(item(iid(208, 1, level), 1, level, 208, 5 * level, merge, sell=1))
    for type_id in RUSH_TOKENS:
        items.append(item(iid(type_id, 4, 1), 4, 1, type_id, 5))
    for level in range(1, len(DICE_NAMES) + 1):
        items.append(item(iid(1001, 1, level), 1, level, 1001, 5))
    return items


def special_items():
    items = []
    for id_, _, unlock, speed_up, per_stack, stacks, drops in CHESTS:
        type_id, _, level = (int(x) for x in id_.split("_"))
        drop_item, drop_point = drop_table(drops)
        same_chain = [c[0] for c in CHESTS if c[0].startswith(f"{type_id}_6_")]
        nxt = iid(type_id, 6, level + 1)
        merge = nxt if nxt in same_chain and type_id != 16 else ""
        items.append(item(id_, 6, level, type_id, 100 * 2 ** (level - 1), merge,
                          board=0 if type_id == 16 else -1,
                          DropItem=drop_item, DropItemPoint=drop_point,
                          NumberDropPerStack=per_stack, MaxStack=stacks, StackRecharge=unlock,
                          SpeedUpCost=speed_up, DropItemLastID=REMOVE_WHEN_EMPTY))
    for id_, _, per_stack, stacks, drops in FREE_PRODUCERS:
        type_id = int(id_.split("_")[0])
        drop_item, drop_point = drop_table(drops)
        items.append(item(id_, 7, 1, type_id, 50, DropItem=drop_item, DropItemPoint=drop_point,
                          NumberDropPerStack=per_stack, MaxStack=stacks,
                          DropItemLastID=REMOVE_WHEN_EMPTY))
    items.append(item(RECIPE["id"], 8, 1, 16, 50, board=0))
    items.append(item("300_1_1", 1, 1, 300, 250))
    items.append(item("901_10_1", 10, 1, 901, 0, board=0))
    items.append(item("902_10_1", 10, 1, 902, 0, board=1))
    for type_id, (_, names) in COLLECT_CHAINS.items():
        for level in range(1, len(names) + 1):
            merge = iid(type_id, 1, level + 1) if level < len(names) else ""
            items.append(item(iid(type_id, 1, level), 1, level, type_id,
                              10 * 2 ** (level - 1), merge))
    return items


def build_items():
    items = []
    for fam in FAMILIES:
        items += family_items(fam)
    items += consumable_items()
    items += special_items()
    return items


# ---------------------------------------------------------------------------
# Item-chain catalogue, tips, recipes, shop items
# ---------------------------------------------------------------------------

def build_info_max_level(items):
    chains = {}
    for it in items:
        chains.setdefault(it["ItemTypeID"], []).append(it)
    sources = {fam["prod_type"]: gen_id(fam, PART_LEVELS + 1) for fam in FAMILIES}
    sources[3] += ",16_6_2"
    sources[14] += ",16_6_3"
    sources.update({202: "207_7_1,201_7_1,23_6_1,107_6_1", 204: "203_7_1,23_6_1",
                    206: "205_7_1,23_6_1", 208: "107_6_1", 209: "208_1_4,201_7_1,23_6_2",
                    210: "23_6_3,107_6_3", 16: "Reward,Shop"})
    thresholds = {fam["prod_type"]: 5 for fam in FAMILIES}
    thresholds.update({fam["gen_type"]: 4 for fam in FAMILIES})
    rows = []
    for type_id, chain in chains.items():
        chain.sort(key=lambda it: it["ItemLevel"])
        rows.append({"Key": str(type_id), "Value": ",".join(it["ID"] for it in chain),
                     "Source": sources.get(type_id, "Reward"),
                     "LevelThreshold": thresholds.get(type_id, 1)})
    return rows


def build_tip_spawn():
    rows = [{"Key": fam["prod_type"], "Value": [gen_id(fam, PART_LEVELS + 1)]} for fam in FAMILIES]
    rows += [{"Key": 202, "Value": ["207_7_1", "201_7_1"]}, {"Key": 204, "Value": ["203_7_1"]},
             {"Key": 206, "Value": ["205_7_1"]}, {"Key": 209, "Value": ["208_1_4"]}]
    return rows


def build_type8():
    return [{
        "ItemID": RECIPE["id"],
        "Slot1": RECIPE["slot1"],
        "Slot1Icon": "icon_" + RECIPE["slot1"][0],
        "Receipts": [{"Target": t, "Source": s, "Final": t} for t, s in RECIPE["receipts"]],
    }]


def build_shop_items():
    rows = []

    def add(id_, cost_key, price, ads, type_id, level, limit):
        cost = [kv(cost_key, price)] if cost_key else []
        rows.append({"ID": id_, "Cost": cost, "Ads": ads, "Type_ID": type_id,
                     "LevelThreshold": level, "Limit": limit})

    for fam in FAMILIES:
        unlock = fam["unlock"]
        add(prod_id(fam, 1), "Coin", 30, 1, fam["prod_type"], unlock, 3)
        add(prod_id(fam, 2), "Coin", 60, 1, fam["prod_type"], unlock, 3)
        add(prod_id(fam, 3), "Coin", 120, 0, fam["prod_type"], unlock + 4, 2)
        add(prod_id(fam, 4), "Gem", 4, 0, fam["prod_type"], unlock + 4, 2)
        add(prod_id(fam, 5), "Gem", 8, 0, fam["prod_type"], unlock + 10, 1)
        add(gen_id(fam, 2), "Gem", 10, 0, fam["gen_type"], unlock + 2, 1)
        add(gen_id(fam, 3), "Gem", 20, 0, fam["gen_type"], unlock + 6, 1)
    add("202_4_2", "Coin", 50, 1, 202, 1, 3)
    add("209_4_1", "Coin", 40, 1, 209, 1, 2)
    add("209_4_2", "Gem", 5, 0, 209, 1, 2)
    add("23_6_1", "Gem", 8, 0, 23, 3, 1)
    add(RECIPE["id"], "Gem", 15, 0, 16, 14, 1)
    return rows


# ---------------------------------------------------------------------------
# Boards and scripted drops
# ---------------------------------------------------------------------------

def cell(id_, x, y, status=NONE):
    return {"ID": id_, "Point": {"X": x, "Y": y}, "ITEM_STATUS": status}


def edge_cells(rows=(), columns=()):
    """Sealed cartons along the board's edge: rows at x 2-6, columns at y 1-5."""
    cells = []
    for y, ids, status in rows:
        cells += [cell(id_, x, y, status) for x, id_ in zip(range(2, 7), ids)]
    for x, ids, status in columns:
        cells += [cell(id_, x, y, status) for y, id_ in zip(range(1, 6), ids)]
    return cells


def build_first_board():
    centre = [cell("1_2_4", 4, 3), cell("1_1_1", 3, 2), cell("1_1_1", 5, 2, COBWEBBED)]
    return centre + edge_cells(
        rows=[(0, ["3_1_1", "204_4_1", "3_1_2", "202_4_1", "3_1_1"], SEAL_TO_NONE),
              (6, ["5_1_1", "3_1_1", "204_4_2", "3_1_1", "5_1_1"], SEAL_CARTON)],
        columns=[(0, ["1_1_1", "3_1_2", "202_4_2", "3_1_1", "1_1_1"], SEAL_TO_NONE),
                 (8, ["3_1_1", "4_1_1", "206_4_1", "4_1_1", "3_1_1"], SEAL_CARTON)])


def build_second_board():
    centre = [cell("902_10_1", 4, 0), cell("19_2_4", 3, 3), cell("21_2_4", 5, 3),
              cell("20_1_1", 2, 3), cell("20_1_1", 3, 4), cell("22_1_1", 6, 3),
              cell("22_1_1", 5, 4)]
    return centre + edge_cells(
        rows=[(6, ["20_1_2", "204_4_2", "22_1_2", "202_4_2", "20_1_1"], SEAL_TO_NONE)],
        columns=[(0, ["22_1_1", "20_1_1", "206_4_1", "22_1_1", "20_1_2"], SEAL_CARTON),
                 (8, ["20_1_1", "19_1_1", "204_4_1", "21_1_1", "22_1_1"], SEAL_TO_NONE)])


def build_first_drops():
    return [
        {"ItemIDRoots": "1_2",
         "DropIDs": ["3_1_1", "3_1_1", "3_1_1", "3_1_1", "3_1_2", "3_1_1", "3_1_1", "3_1_1"]},
        {"ItemIDRoots": "4_2", "DropIDs": ["5_1_1", "5_1_1", "5_1_1", "5_1_2"]},
    ]


def build_collect_board(type_id):
    """The collect board (8 x 6) of one week: sealed event items to open."""
    board = [cell(iid(type_id, 1, 1), 3, 2), cell(iid(type_id, 1, 1), 4, 3, COBWEBBED)]
    for x in range(1, 7):
        level = 1 if x % 2 else 2
        board.append(cell(iid(type_id, 1, level), x, 0, SEAL_TO_NONE))
        board.append(cell(iid(type_id, 1, 3 - level), x, 5, SEAL_CARTON))
    return board


# ---------------------------------------------------------------------------
# Restaurant, levels and tasks
# ---------------------------------------------------------------------------

def level_pieces():
    """Level -> (room, furniture id, piece name) for levels 1..LAST_LEVEL."""
    out = {}
    for r, room in enumerate(ROOMS):
        assert len(room["pieces"]) == LEVELS_PER_ROOM, room["name"]
        for i, (fid, name) in enumerate(room["pieces"]):
            out[r * LEVELS_PER_ROOM + i + 1] = (room["room"], fid, name)
    assert len(out) == LAST_LEVEL
    return out


def build_decoration():
    rows = []
    for room in ROOMS:
        for fid, _ in room["pieces"]:
            if fid in room["grand"]:
                prices = [0, 0, 150 * room["room"], 300 * room["room"]]
            else:
                prices = [0, 0]
            rows.append({"id": fid, "skinPrices": prices,
                         "currencies": [0] * 2 + [1] * (len(prices) - 2)})
    for fid, _ in EVENT_PIECES:
        rows.append({"id": fid, "skinPrices": [0, 0, 600, 900], "currencies": [0, 0, 1, 1]})
    return {"decorationsCollection": rows}


def families_at(level):
    return [f for f in FAMILIES if f["unlock"] <= level]


def req_level_range(fam, level):
    age = level - fam["unlock"]
    top = min(7, 3 + age // 10)
    return max(2, top - 3), top


def coin_item(level):
    return "204_4_3" if level < 20 else "204_4_4" if level < 80 else "204_4_5"


# The first three levels teach the game: small orders from the fridge and the
# stove, in the order the tutorials expect.
ONBOARDING_TASKS = {
    1: [("0_1_1", [("3_1_2", 1)], [("204_4_2", 1)]),
        ("0_1_2", [("3_1_3", 1)], [("204_4_3", 1)]),
        ("0_1_3", [("3_1_3", 1), ("3_1_2", 1)], [("204_4_3", 1), ("202_4_2", 1)])],
    2: [("0_2_1", [("5_1_2", 1)], [("204_4_3", 1), ("4_1_1", 1)]),
        ("0_2_2", [("5_1_3", 1), ("3_1_2", 1)], [("204_4_3", 1), ("206_4_1", 1)])],
    3: [("0_3_1", [("3_1_3", 1)], [("204_4_3", 1)]),
        ("0_3_2", [("5_1_3", 1)], [("204_4_3", 1)]),
        ("0_3_3", [("3_1_4", 1)], [("204_4_3", 1), ("202_4_2", 1)]),
        ("0_3_4", [("5_1_2", 1), ("3_1_2", 1)], [("204_4_3", 1), ("206_4_1", 1)])],
}


def tasks_per_level(level):
    if level < 20:
        return 3
    if level < 60:
        return 3 + level % 2
    return 4 + (level % 3 == 0)


def generated_conditions(rng, level, board):
    fams = [f for f in families_at(level) if f["board"] == board]
    # Newly unlocked families are asked for more often, so the player uses them.
    weights = [3 if level - f["unlock"] < 8 else 1 for f in fams]
    n_entries = 1 if level < 8 else rng.choice([1, 2, 2, 3] if level >= 30 else [1, 1, 2])
    conditions = []
    for _ in range(n_entries):
        fam = rng.choices(fams, weights)[0]
        lo, hi = req_level_range(fam, level)
        pid = prod_id(fam, rng.randint(lo, hi))
        if all(pid != c[0] for c in conditions):
            conditions.append((pid, 1 if int(pid.split("_")[2]) > 3 or rng.random() < 0.7 else 2))
    return conditions


def task_rewards(rng, level):
    rewards = [(coin_item(level), 1)]
    roll = rng.random()
    if roll < 0.3:
        rewards.append(("202_4_2" if level < 40 else "202_4_3", 1))
    elif roll < 0.45:
        rewards.append(("206_4_1", 1))
    elif roll < 0.5:
        rewards.append(("209_4_1", 1))
    return rewards


def level_rewards(level):
    rewards = [(coin_item(level + 10), 1), ("206_4_2", 1)]
    if level % 2 == 0:
        rewards.append(("202_4_3", 1))
    for fam in FAMILIES:
        if fam["board"] == 0 and fam["unlock"] == level + 1:
            rewards.append((gen_id(fam, PART_LEVELS + 1), 1))
    if level == 1:
        rewards.append(("1_1_2", 1))
    if level % 4 == 2 and level > 2:
        fams = [f for f in families_at(level) if f["board"] == (1 if level > 92 and level % 8 == 2 else 0)]
        fam = fams[(level // 4) % len(fams)]
        rewards.append((gen_id(fam, PART_LEVELS), 2))
    if level % 3 == 0:
        rewards.append(("23_6_1" if level < 30 else "23_6_2" if level < 90 else "23_6_3", 1))
    if level % 7 == 0:
        rewards.append(("107_6_1" if level < 50 else "107_6_2" if level < 120 else "107_6_3", 1))
    if level >= 14 and level % 10 == 4:
        rewards.append((RECIPE["id"], 1))
    if level % 5 == 0:
        rewards.append(("209_4_2", 1))
    if level % 10 == 0:
        rewards.append(("210_4_2", 1))
    return rewards


def game_task(task_id, conditions, rewards, furniture, board):
    return {"TaskID": task_id, "TaskType": 1, "UnlockRequirements": [],
            "CompleteCondition": [kv(i, n) for i, n in conditions], "FunitureID": furniture,
            "Rewards": [kv(i, n) for i, n in rewards], "BoardConfig": board}


def build_levels_and_tasks(rng):
    pieces = level_pieces()
    tasks, levels, titles = [], [], {}
    running = 3  # tasks "0_1_1".."0_1_3" belong to level 1; later levels continue the series
    for level in range(1, LAST_LEVEL + 1):
        room, fid, name = pieces[level]
        furniture = f"{room}_{fid}_1"
        if level in ONBOARDING_TASKS:
            specs = [(tid, cond, rew, 0) for tid, cond, rew in ONBOARDING_TASKS[level]]
        else:
            specs = []
            for k in range(tasks_per_level(level)):
                running += 1
                board = 1 if level >= 92 and k % 2 == 1 else 0
                specs.append((f"0_1_{running}", generated_conditions(rng, level, board),
                              task_rewards(rng, level), board))
        for k, (tid, cond, rew, board) in enumerate(specs):
            tasks.append(game_task(tid, cond, rew, furniture, board))
            titles[tid] = TASK_TITLES[k % len(TASK_TITLES)].format(n=name)
        levels.append({"Level": level, "Exp": 10 * level,
                       "Rewards": [kv(i, n) for i, n in level_rewards(level)],
                       "TaskRequire": [s[0] for s in specs], "FunitureID": furniture,
                       "StoryID": "", "IconID": f"{room}_{fid}_1"})
    levels.append({"Level": END_LEVEL, "Exp": 0, "Rewards": [], "TaskRequire": [END_TASK],
                   "FunitureID": "", "StoryID": END_TASK, "IconID": END_TASK})
    return tasks, levels, titles


def build_milestones():
    sizes = [3, 3, 4]
    while sum(sizes) < LAST_LEVEL:
        sizes.append(min(5, LAST_LEVEL - sum(sizes)))
    days, first = [], 1
    for day, size in enumerate(sizes, start=1):
        rewards = [("204_4_5", 1), ("206_4_3", 1), ("202_4_4", 1)]
        if day % 3 == 0:
            rewards.append(("210_4_3", 1))
        if day % 4 == 0:
            rewards.append(("23_6_2", 1))
        days.append({"ID": day, "Exp": 100 * day, "Rewards": [kv(i, n) for i, n in rewards],
                     "LevelRequire": list(range(first, first + size)), "IconID": "day_gift"})
        first += size
    return days


def build_level_priority():
    return [{"Level": level, "Priority": [100 + 10 * level + k for k in range(1, n + 1)]}
            for level, n in [(1, 3), (2, 2), (3, 4)] + [(lv, 3) for lv in range(4, 11)]]


# ---------------------------------------------------------------------------
# Daily orders and daily missions
# ---------------------------------------------------------------------------

def build_daily_tasks(rng):
    rows = []
    for fam in FAMILIES:
        unlock = max(7, fam["unlock"] + 1)
        for set_no in range(1, 13):
            for i in range(1, 3):
                top = min(7, 2 + (set_no + 1) // 2)
                conditions = [(prod_id(fam, top - (i - 1) % 2), 1)]
                if set_no >= 6 and i == 2:
                    conditions.append((prod_id(fam, max(2, top - 3)), 2))
                rewards = [("Coin", 10 + 10 * set_no)]
                if set_no % 3 == 0:
                    rewards.append(("202_4_2", 1))
                elif set_no % 4 == 1 and i == 1:
                    rewards.append(("209_4_1", 1))
                task = game_task(f"9_{fam['prod_type']}_{set_no * 10 + i}", conditions, rewards,
                                 "", fam["board"])
                rows.append({"GameTask": task, "ItemType": fam["prod_type"],
                             "LevelUnlock": unlock, "SetNo": set_no,
                             "TimeLimit": 3600 + 900 * (set_no // 3)})
    return rows


def build_daily_missions():
    return [{"ID": mid, "Rewards": [kv(key, value)], "Count": count}
            for mid, _, count, key, value in DAILY_MISSIONS]


# ---------------------------------------------------------------------------
# Discoveries, bubbles, multipliers, starting amounts, inventory prices
# ---------------------------------------------------------------------------

def build_discovery_list(items):
    chain_types = {f["gen_type"] for f in FAMILIES} | {f["prod_type"] for f in FAMILIES}
    return [it["ID"] for it in items if it["ItemTypeID"] in chain_types and it["ItemLevel"] >= 2]


def build_discovery_rewards():
    rows = []
    for level in range(2, PROD_LEVELS + 1):
        rewards = [kv("Coin", 5 * level)]
        if level >= 4:
            rewards.append(kv("Gem", level // 2))
        if level >= 6:
            rewards.append(kv("Energy", 5 * (level - 4)))
        rows.append({"Level": level, "Rewards": rewards})
    return rows


def build_double_bubble():
    tops = [gen_id(f, GEN_LEVELS) for f in FAMILIES] + [prod_id(f, PROD_LEVELS) for f in FAMILIES]
    return {
        "UnlockLevelID": 5,
        "NoneDropBubble": ["300_1_1", "901_10_1", "902_10_1", RECIPE["id"]] + tops,
        "BasePercent": [0, 0, 10, 5],
        "PerLevel": [2, 1, 0, 0],
        "Max": [16, 6, 0, 0],
        "Change209_4_1_Percent": 15,
        "LuckyGiftPercent": 25,
        "MainTaskRequiredPercent": 15,
        "MainTaskRequiredItemTypeIDPercent": 5,
        "GemBonus": [1, 2, 3, 5],
        "GemBonusMax": [3, 5, 8, 12],
        "MaxDoubleBubble": 3,
        "LinkedItemTypeID": [kv(f["prod_type"], f["gen_type"]) for f in FAMILIES],
        "ItemPackMilestone": [5, 10, 20],
    }


def build_multiplier():
    return {"Item_Cost": 1.0, "StackRecharge_Type2": 1.0, "Start_Energy_Cost": 1.0,
            "Event_1001_Task_Reward": 1.0, "Event_1001_DailyTask_Reward": 1.5,
            "Event_1001_Shop_Cost": 1.0, "Event_1001_EndTime": 1.0}


def build_collectibles():
    return {"collectibles": [{"id": 1000000, "amount": 100}, {"id": 2000000, "amount": 20},
                             {"id": 3000000, "amount": 100}, {"id": 4000000, "amount": 0}]}


def build_buy_slot():
    # Index = InventorySlot - InventorySlotBought; a new player starts at 3.
    return [10] * 3 + [10 + 5 * (i - 3) for i in range(3, 32)]


def build_inventory_priority():
    return [gen_id(f, lv) for f in FAMILIES for lv in range(GEN_LEVELS, PART_LEVELS, -1)]


# ---------------------------------------------------------------------------
# Live-ops events
# ---------------------------------------------------------------------------

def build_collect_config():
    drops = {3: ["204_4_1"], 4: ["202_4_2"], 5: ["206_4_1", "204_4_2"],
             6: ["209_4_2", "202_4_3"], 7: ["206_4_2", "210_4_1"], 8: ["210_4_2", "206_4_3"]}
    return {
        "SpawnPercent": 15.0,
        "MergePercent": 10.0,
        "RewardThresholds": [
            {"Point": 20, "Rewards": [kv("204_4_3", 2)]},
            {"Point": 40, "Rewards": [kv("202_4_3", 1)]},
            {"Point": 60, "Rewards": [kv("206_4_2", 1), kv("209_4_2", 1)]},
            {"Point": 100, "Rewards": [kv("23_6_2", 1)]},
            {"Point": 150, "Rewards": [kv("206_4_3", 1), kv("210_4_3", 1), kv("Coin", 200)]},
        ],
        "RewardsDrop": [{"ItemLv": lv, "RewardID": ids} for lv, ids in drops.items()],
        "FirstInQueue": [{"TypeID": t, "Items": [iid(t, 1, 1), iid(t, 1, 1), iid(t, 1, 2)]}
                         for t in COLLECT_CHAINS],
    }


def build_achievement_config():
    return {
        "Missions": [{"ID": mid, "Count": count, "Reward": points}
                     for mid, count, points, _ in ACHIEVEMENTS],
        "RewardThresholds": [
            {"Point": 20, "Rewards": [kv("204_4_4", 1)]},
            {"Point": 50, "Rewards": [kv("202_4_4", 1)]},
            {"Point": 90, "Rewards": [kv("206_4_3", 1)]},
            {"Point": 140, "Rewards": [kv("23_6_2", 1), kv("209_4_3", 1)]},
        ],
    }


def build_dice_board():
    special = {3: (2, 0, 10), 6: (3, 5, 6), 9: (4, 1, 4), 12: (2, 0, 8), 15: (3, 10, 5),
               18: (4, 1, 3), 21: (2, 0, 8), 11: (3, 5, 5)}
    cells = []
    for step in range(24):
        if step == 0:
            cells.append({"Step": 0, "Type": 0, "Amount": 0, "Ratio": 0})
        elif step in special:
            type_, amount, ratio = special[step]
            cells.append({"Step": step, "Type": type_, "Amount": amount, "Ratio": ratio})
        else:
            cells.append({"Step": step, "Type": 1, "Amount": 20 + 10 * (step % 4), "Ratio": 6})
    return cells


def build_dice_shop():
    rewards = [("202_4_4", "204_4_5"), ("206_4_2", "209_4_3"), ("210_4_3", "23_6_2")]
    base_costs = [(15, 80, 120), (200, 150, 250), (400, 300, 500)]
    zones = []
    for zone in range(1, 6):
        factor = 1 + 0.25 * (zone - 1)
        stages = []
        for stage in range(1, 4):
            piece = EVENT_PIECES[(zone - 1) * 3 + stage - 1][0]
            costs = [c if (stage, i) == (1, 0) else int(c * factor)
                     for i, c in enumerate(base_costs[stage - 1])]
            stages.append({"Stage": stage, "Items": [str(piece), *rewards[stage - 1]],
                           "Value": costs})
        zones.append({"Zone": zone, "Stages": stages})
    return zones


# ---------------------------------------------------------------------------
# Monetization
# ---------------------------------------------------------------------------

def build_player_classify():
    settings = []
    for cls in range(7):
        paying = cls >= 4
        settings.append({"adsSettings": [
            {"adsName": name, "adsQuota": quota + (2 if paying else 0), "adsCooldown": cooldown}
            for name, quota, cooldown in AD_PLACEMENTS]})
    conditions = []
    for cls in range(7):
        if 1 <= cls <= 3:
            conditions.append({"Task_ID": "0_1_1", "ToMapCount": 3, "DoneTaskCount": 1000,
                               "DoneLevelCount": 2, "DecorCount": 3,
                               "TimeCheck": 240 - 40 * cls})
        else:
            conditions.append({"Task_ID": "0_1_1", "ToMapCount": 1000, "DoneTaskCount": 1000,
                               "DoneLevelCount": 1000, "DecorCount": 1000, "TimeCheck": 300})
    return {"moneyThreshold": [0.99, 9.99, 19.99], "LevelThresholds": [7, 15, 21],
            "adsSettingsCollection": settings, "adsFullConditions": conditions,
            "LevelBannerAds": 7, "LevelOpenAds": 10, "ShowOpenAdsAfterAds": True,
            "LevelLoadAdsRewarded": 3, "LevelLoadAdsInterstital": 4, "AdRemoveInterTime": 900}


FREE_GIFT_TEXTS = {
    "txt_free_gift_coins": "A handful of shiny coins",
    "txt_free_gift_energy": "A burst of energy for the kitchen",
    "txt_free_gift_gems": "A few sparkling gems",
    "txt_free_gift_timeskip": "An hourglass to skip the wait",
    "txt_free_gift_slot": "One more storage slot",
}


def build_free_gift():
    def gift(key, value, text, progress, quota):
        return {"Reward": kv(key, value), "Description": text, "Progress": progress,
                "Quota": quota}

    tiers = []
    for tier in range(5):
        scale = 1 + tier
        tiers.append({"Type": tier, "Items": [
            gift("Coin", 30 * scale, "txt_free_gift_coins", 1, 2),
            gift("Energy", 10 + 5 * tier, "txt_free_gift_energy", 2, 2),
            gift("209_4_1", 1, "txt_free_gift_timeskip", 2, 1),
            gift("Gem", 2 + tier, "txt_free_gift_gems", 3, 1),
            gift("211_4_1", 1, "txt_free_gift_slot", 5, 1),
        ]})
    return {"LevelThresholds": [7, 9], "IAPThresholds": [5.99], "FreeGifts": tiers}


def build_relax_corner():
    steps = [("Coin", 50, 2), ("Energy", 10, 2), ("Coin", 80, 3), ("202_4_2", 1, 3),
             ("Gem", 2, 4), ("Coin", 120, 4), ("209_4_2", 1, 5), ("Energy", 20, 5),
             ("204_4_4", 1, 6), ("Gem", 5, 8)]
    return [{"Reward": kv(key, value), "GemCost": gem} for key, value, gem in steps]


STORE_PREFIX = "halvex.tarnvale."


def build_store_packs():
    """Every product the store sells: price and contents."""
    def pack(name, price, items, life=86400):
        return {"PackID": STORE_PREFIX + name, "Price": price, "PackName": name,
                "Items": [kv(k, v) for k, v in items], "packLifeTime": life}
    packs = [
        pack("starter1", 1.99, [("Gem", 60), ("Coin", 500), ("202_4_3", 2), ("211_4_1", 1)],
             172800),
        pack("starter2", 4.99, [("Gem", 160), ("Coin", 1500), ("210_4_1", 1), ("211_4_1", 2)],
             172800),
    ]
    for i, (price, gems) in enumerate([(0.99, 20), (4.99, 120), (9.99, 260), (19.99, 560),
                                       (49.99, 1500), (99.99, 3200)], start=1):
        packs.append(pack(f"gems{i}", price, [("Gem", gems)]))
    for i, (price, coins) in enumerate([(1.99, 1200), (4.99, 3500), (9.99, 8000)], start=1):
        packs.append(pack(f"coins{i}", price, [("Coin", coins)]))
    for i, (price, items) in enumerate([(0.99, [("Energy", 100)]),
                                        (2.99, [("Energy", 250), ("Gem", 20)]),
                                        (4.99, [("202_4_3", 3), ("210_4_1", 1)])], start=1):
        packs.append(pack(f"daily{i}", price, items))
    for i, (price, items) in enumerate([(2.99, [("Gem", 80), ("204_4_4", 2)]),
                                        (4.99, [("Gem", 150), ("202_4_3", 3)]),
                                        (9.99, [("Gem", 320), ("211_4_1", 2)])], start=1):
        packs.append(pack(f"progress{i}", price, items, 259200))
    for i, slots in enumerate([1, 2, 3, 4], start=1):
        packs.append(pack(f"inventory{i}", round(0.99 * slots, 2), [("211_4_1", slots), ("Gem", 10 * i)]))
    return {"packs": packs, "ItemOfferCooldown": 86400, "InventoryOfferCooldown": 43200}


def build_progress_packs():
    return [kv(str(level), STORE_PREFIX + f"progress{i}")
            for i, level in enumerate([10, 20, 30], start=1)]


# ---------------------------------------------------------------------------
# English texts
# ---------------------------------------------------------------------------

def item_names():
    names = {}
    for fam in FAMILIES:
        for lv, name in enumerate(fam["gen_names"], start=1):
            names[gen_id(fam, lv)] = name
        for lv, name in enumerate(fam["prod_names"], start=1):
            names[prod_id(fam, lv)] = name
    for type_id, chain in CONSUMABLES.items():
        for lv, name in enumerate(chain, start=1):
            names[iid(type_id, 4, lv)] = name
    for lv, name in enumerate(SAND_NAMES, start=1):
        names[iid(208, 1, lv)] = name
    for type_id, name in RUSH_TOKENS.items():
        names[iid(type_id, 4, 1)] = name
    for lv, name in enumerate(DICE_NAMES, start=1):
        names[iid(1001, 1, lv)] = name
    for id_, name, *_ in CHESTS:
        names[id_] = name
    for id_, name, *_ in FREE_PRODUCERS:
        names[id_] = name
    names[RECIPE["id"]] = RECIPE["name"]
    names["300_1_1"] = "Lucky Gift"
    names["901_10_1"] = "Terrace Door"
    names["902_10_1"] = "Dining Hall Door"
    for type_id, (_, chain) in COLLECT_CHAINS.items():
        for lv, name in enumerate(chain, start=1):
            names[iid(type_id, 1, lv)] = name
    return names


def duration(seconds):
    if seconds < 60:
        return f"{seconds} seconds"
    if seconds < 3600:
        minutes = seconds // 60
        return f"{minutes} minute{'s' if minutes > 1 else ''}"
    hours = seconds // 3600
    return f"{hours} hour{'s' if hours > 1 else ''}"


def with_article(name):
    if name.endswith("s") and not name.endswith("ss"):
        return name
    return ("an " if name[0] in "AEIOU" else "a ") + name


def describe(it, names):
    id_, kind, type_id, level = it["ID"], it["ItemType"], it["ItemTypeID"], it["ItemLevel"]
    merge = it["MergeID"]
    then = f" Merge two to make {with_article(names[merge])}." if merge else " The best of its kind!"
    if kind == 2:
        drops = " and ".join(names[d["Key"]] for d in it["DropItem"][:2])
        return f"Tap it for {drops}." + then
    if kind == 4:
        amount = RESOURCE_TABLES.get(type_id, [0] * 9)[level - 1]
        text = {202: f"Tap to gain {amount} energy.", 204: f"Tap to gain {amount} coins.",
                206: f"Tap to gain {amount} gems.",
                209: f"Tap to skip {duration(amount)} of waiting on the board.",
                210: f"Tap for {duration(amount)} of unlimited energy.",
                211: "Tap to add a slot to your storage.",
                5001: "Tap to score points in the weekly ranking."}.get(type_id, "A token of the weekly race.")
        return text + (then if merge else "")
    if kind == 6:
        return "Open it to find treats inside. Only one chest unlocks at a time."
    if kind == 7:
        return "Tap it for free goodies until it is empty."
    if kind == 8:
        return "Drop a Cheese Wedge or a Cupcake into it to pack a picnic."
    if kind == 10:
        return "Tap it to walk through to the other side of the restaurant."
    if id_ == "300_1_1":
        return "A surprise from a happy guest. Open it quickly!"
    if type_id == 1001:
        return "Roll it on the festival board."
    if type_id == 208:
        return "Sand for a new hourglass." + then
    if type_id in COLLECT_CHAINS:
        return f"A keepsake of the {COLLECT_CHAINS[type_id][0]} week." + then
    if kind == 1 and level <= PART_LEVELS and type_id in {f["gen_type"] for f in FAMILIES}:
        return "A piece of kitchen kit." + then
    return "Fresh for the menu." + then


def build_texts(items, tasks_titles, discovery, n_days):
    names = item_names()
    texts = {}
    for it in items:
        texts["name_" + it["ID"]] = names[it["ID"]]
        texts["des_" + it["ID"]] = describe(it, names)
    for id_ in discovery:
        texts["Info_" + id_] = f"You discovered the {names[id_]}! Guests will love it."
    texts.update({"name_Coin": "Coins", "name_Gem": "Gems", "name_Energy": "Energy"})
    for tid, title in tasks_titles.items():
        texts[tid + "_title"] = title
    for level, (_, _, name) in level_pieces().items():
        texts[f"name_level_{level}"] = name
    texts[f"name_level_{END_LEVEL}"] = "The End"
    for day in range(1, n_days + 1):
        texts[f"name_day_{day}"] = DAY_NAMES[day - 1]
    for mid, name, *_ in DAILY_MISSIONS:
        texts[f"txt_Mission_Name_{mid}"] = name
    for mid, _, _, name in ACHIEVEMENTS:
        texts[f"txt_Event_Achievement_Name_{mid}"] = name
    texts.update(FREE_GIFT_TEXTS)
    return texts


# ---------------------------------------------------------------------------
# Preset saves (a developer option starts the game at these levels)
# ---------------------------------------------------------------------------

PRESET_BOARDS = {
    6: [cell("1_2_5", 4, 3), cell("4_2_4", 3, 3), cell("13_2_4", 5, 3), cell("3_1_3", 3, 2),
        cell("3_1_2", 5, 2), cell("5_1_2", 4, 2), cell("14_1_1", 4, 4), cell("204_4_2", 2, 3)],
    91: [cell("1_2_7", 4, 3), cell("4_2_7", 3, 3), cell("13_2_6", 5, 3), cell("10_2_6", 3, 4),
         cell("7_2_6", 5, 4), cell("3_1_5", 4, 2), cell("5_1_4", 3, 2), cell("14_1_4", 5, 2),
         cell("11_1_3", 2, 3), cell("8_1_3", 6, 3), cell("23_6_2", 4, 5)],
}


def build_preset(level, levels):
    """A player's record at the start of `level`: the earlier levels' tasks done.
    Members left out keep the values of a new record when the game reads it."""
    done = [t for lv in levels if lv["Level"] < level for t in lv["TaskRequire"]]
    current = next(lv for lv in levels if lv["Level"] == level)["TaskRequire"]
    return {
        "IIDOnBoard": PRESET_BOARDS[level],
        "CurrentTasks": current,
        "DoneTasks": done,
        "collectibles": [{"id": 1000000, "amount": 150 * level}, {"id": 2000000, "amount": 60},
                         {"id": 3000000, "amount": 100}, {"id": 4000000, "amount": 0}],
        "Level": level,
        "Day": 1 + level // 4,
        "InventorySlot": 3 + level // 20,
    }


def scrambled(text, key):
    """The save file's scrambling: XOR over UTF-16 code units, written as UTF-8."""
    units = text.encode("utf-16-le")
    key_units = key.encode("utf-16-le")
    out = bytearray(units)
    for i in range(0, len(units), 2):
        k = (i // 2) % (len(key_units) // 2)
        out[i] ^= key_units[2 * k]
        out[i + 1] ^= key_units[2 * k + 1]
    return bytes(out).decode("utf-16-le", "surrogatepass").encode("utf-8", "surrogatepass")


def write_presets(levels):
    key = json.loads((ASSETS / "settings.json").read_text(encoding="utf-8"))["save"]["key"]
    for level in PRESET_BOARDS:
        text = json.dumps(build_preset(level, levels), separators=(",", ":"), ensure_ascii=False)
        (ASSETS / f"data{level}.dat").write_bytes(scrambled(text, key))


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------

def dumps(value):
    """Lists one element per line, objects one member per line: diff-friendly."""
    compact = lambda v: json.dumps(v, ensure_ascii=False)
    if isinstance(value, list) and value and isinstance(value[0], dict):
        return "[\n" + ",\n".join(" " + compact(v) for v in value) + "\n]\n"
    if isinstance(value, dict):
        body = ",\n".join(f" {compact(k)}: {compact(v)}" for k, v in value.items())
        return "{\n" + body + "\n}\n"
    return compact(value) + "\n"


def write(name, value, folder=CONFIG):
    path = folder / (name + ".json")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(dumps(value), encoding="utf-8")


def main():
    rng = random.Random(20260105)
    items = build_items()
    tasks, levels, titles = build_levels_and_tasks(rng)
    daily = build_daily_tasks(rng)
    discovery = build_discovery_list(items)
    milestones = build_milestones()
    assert len(milestones) <= len(DAY_NAMES), "add day names"

    tables = {
        "Item_Data": items,
        "task_data": tasks,
        "Level_Data": levels,
        "Info_Max_Level": build_info_max_level(items),
        "DiscoveryList": discovery,
        "DailyTask": daily,
        "DiscoveryRewards": build_discovery_rewards(),
        "Milestones_Data": milestones,
        "First_Drops_Data": build_first_drops(),
        "First_Board_Data": build_first_board(),
        "First_Board_Data1": build_second_board(),
        "Double_Bubble_Config": build_double_bubble(),
        "Shop_Item_Config": build_shop_items(),
        "Item_Type_8_Data": build_type8(),
        "free_gift_config": build_free_gift(),
        "relax_corner": build_relax_corner(),
        "tip_spawn_config": build_tip_spawn(),
        "inventory_priority_config": build_inventory_priority(),
        "Liveops/liveops_config": {"Ranking": True, "Collect": True, "Achievement": True,
                                   "Rush": True},
        "event_collect_merge_config": build_collect_config(),
        "Liveops/event_achievement_config": build_achievement_config(),
        "Liveops/board_1001_config": build_dice_board(),
        "Liveops/shop_1001_config": build_dice_shop(),
        "multiplier_config": build_multiplier(),
        "Level_Priority_Config": build_level_priority(),
        "Player_Classify_Data": build_player_classify(),
        "ABTest/AB_test_config": [],
        "collectible_data": build_collectibles(),
        "decoration_data": build_decoration(),
        "DailyMissions": build_daily_missions(),
        "Buy_Slot": build_buy_slot(),
        "IAP_Config": build_store_packs(),
        "ProgressPackConfig": build_progress_packs(),
    }
    tables.update({f"First_Board_Data_{t}": build_collect_board(t) for t in COLLECT_CHAINS})
    for name, value in tables.items():
        write(name, value)
    write("content", build_texts(items, titles, discovery, len(milestones)), folder=LANG)
    write_presets(levels)
    print(f"wrote {len(items)} items, {len(tasks)} tasks, {len(levels)} levels, "
          f"{len(daily)} daily orders, {len(milestones)} milestone days")


if __name__ == "__main__":
    main()
