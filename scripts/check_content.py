#!/usr/bin/env python3
"""Checks the game's default content under assets/config/ and assets/lang/en/.

It repeats the game's own item and order table checks (with their log texts)
and adds the cross-references the game relies on without checking them:
every item, task and furniture id that a table names exists, rewards use keys
the granting code understands, boards fit their grids, chains are complete,
and the first levels ask only for what the player can already make.

Usage: python3 scripts/check_content.py [--assets DIR]
Exit code 0 when everything holds, 1 with one line per problem otherwise.
"""

import argparse
import json
import re
import sys
from pathlib import Path

CURRENCIES = {"Coin", "Gem", "Energy"}
REMOVE_WHEN_EMPTY = "999_999_999"
ID_PATTERN = re.compile(r"^\d+_\d+_\d+$")
MAIN_BOARD = (9, 7)
COLLECT_BOARD = (8, 6)
RESOURCE_TABLES = {202: [1, 6, 15, 40, 100], 204: [1, 3, 8, 20, 50, 120], 206: [1, 3, 7, 16],
                   209: [30, 60, 120, 240, 480], 210: [300, 600, 900, 1800, 3600, 7200],
                   211: [1, 0, 0, 0], 5001: [1, 3, 8, 20, 50]}
RESOURCE_TABLE_LENGTHS = {type_id: len(table) for type_id, table in RESOURCE_TABLES.items()}
OPENING_LEVELS = 10
PRODUCER_TYPES = {2, 3, 5, 6, 7, 9}
END_TASK = "The_end"
# Merges that leave their chain on purpose: sand makes an hourglass.
CROSS_CHAIN_MERGES = {("208_1_4", "209_4_1")}
# Rewarded-ad placements the game passes to the ads controller.
AD_PLACEMENTS = ["Ad_Gem", "Ad_Relax", "Ad_FreeGift", "remove_interstitial", "Ad_ItemRecharge",
                 "Ad_Bubble", "Ad_Luckygift_Bubble", "Ad_Luckygift_Map", "MilestoneX2",
                 "LevelUpx2", "Ads_more_inventory", "Ad_EnergyItem", "Ad_ShopRefresh"]
# Remote-configuration fallbacks (A/B ids and plain assets) and the other built-in texts.
REQUIRED_ASSETS = [
    "Item_Data", "task_data", "Level_Data", "Info_Max_Level", "DiscoveryList", "DailyTask",
    "DiscoveryRewards", "Milestones_Data", "First_Drops_Data", "First_Board_Data",
    "First_Board_Data1", "Double_Bubble_Config", "Shop_Item_Config", "Item_Type_8_Data",
    "free_gift_config", "relax_corner", "tip_spawn_config", "inventory_priority_config",
    "Liveops/liveops_config", "event_collect_merge_config", "Liveops/event_achievement_config",
    "Liveops/board_1001_config", "Liveops/shop_1001_config", "multiplier_config",
    "Level_Priority_Config", "Player_Classify_Data", "ABTest/AB_test_config",
    "collectible_data", "decoration_data", "DailyMissions", "Buy_Slot", "IAP_Config",
    "ProgressPackConfig",
    "First_Board_Data_6001", "First_Board_Data_6002", "First_Board_Data_6003",
    "First_Board_Data_6004",
]


class Checker:
    def __init__(self, assets):
        self.assets = assets
        self.errors = []
        self.tables = {}

    def error(self, text):
        self.errors.append(text)

    def load(self):
        for name in REQUIRED_ASSETS:
            path = self.assets / "config" / (name + ".json")
            try:
                self.tables[name] = json.loads(path.read_text(encoding="utf-8"))
            except (OSError, ValueError) as exc:
                self.error(f"{name}: cannot read {path}: {exc}")
        try:
            self.texts = json.loads((self.assets / "lang" / "en" / "content.json")
                                    .read_text(encoding="utf-8"))
        except (OSError, ValueError) as exc:
            self.error(f"lang/en/content: {exc}")
            self.texts = {}
        return not self.errors

    # -- shared helpers ------------------------------------------------------

    def t(self, name):
        return self.tables[name]

    def item(self, id_):
        return self.items.get(id_)

    def is_item(self, id_):
        return id_ in self.items

    def reward_keys(self, where, rewards, currencies=True, forbid_types=()):
        for entry in rewards or []:
            key, value = entry.get("Key"), entry.get("Value")
            if not (isinstance(value, str) and value.isdigit() and int(value) > 0):
                self.error(f"{where}: reward {key} has amount {value!r}, want a positive integer text")
            if key in CURRENCIES:
                if not currencies:
                    self.error(f"{where}: currency key {key} where only item ids are granted")
                continue
            self.item_ref(where, key)
            if self.is_item(key) and self.item(key)["ItemTypeID"] in forbid_types:
                self.error(f"{where}: {key} cannot be granted here")

    def item_ref(self, where, id_):
        if not self.is_item(id_):
            self.error(f"{where}: unknown item id {id_!r}")
            return
        it = self.item(id_)
        table = RESOURCE_TABLE_LENGTHS.get(it["ItemTypeID"])
        if table and it["ItemType"] == 4 and it["ItemLevel"] > table:
            self.error(f"{where}: {id_} is beyond the amount table of its type")

    # -- the game's own table checks ------------------------------------------

    def check_item_database(self):
        """Mirrors the item table check; the texts are the ones the game logs."""
        known = self.is_item

        def valid(id_, note):
            if not known(id_):
                self.error(note + "Invalid ItemID " + str(id_))

        def table(it, drops_name, points_name):
            id_ = it["ID"]
            drops, points = it.get(drops_name) or [], it.get(points_name) or []
            for entry in drops:
                valid(entry["Key"], drops_name + " ")
                if not points:
                    self.error(f"Invalid NO {points_name} ItemID " + id_)
                elif all(p["Key"] != entry["Key"] for p in points):
                    self.error(f"Invalid {id_} {points_name} NOT CONTAIN ItemID {entry['Key']}")
            if drops_name == "DropItem" and drops and sum(int(e["Value"]) for e in drops) != 100:
                self.error(f"Invalid {id_} DropItemPoint Total")
            for entry in points:
                valid(entry["Key"], points_name + " ")

        for it in self.t("Item_Data"):
            if it.get("MergeID") not in ("", "0", None):
                valid(it["MergeID"], "MergeID ")
            table(it, "DropItem", "DropItemPoint")
            table(it, "SubTypeDrop", "SubTypeDropPoint")
            last = it.get("DropItemLastID")
            if last not in (None, "", REMOVE_WHEN_EMPTY):
                valid(last, "DropItemLastID ")

    def check_tasks_table(self):
        """Mirrors the order table check, main orders then daily orders."""
        self.check_order_rows(self.t("task_data"), "", free_keys=())
        self.check_order_rows([row["GameTask"] for row in self.t("DailyTask")], "DailyTask ",
                              free_keys=("Coin",))

    def check_order_rows(self, tasks, kind, free_keys):
        for task in tasks:
            tid = task.get("TaskID")
            for member, label, free in (("CompleteCondition", "CompleteCondition", ()),
                                        ("Rewards", "Reward", free_keys)):
                if task.get(member) is None:
                    self.error(f"Error {kind}{label} NULL " + tid)
                for entry in task.get(member) or []:
                    if entry["Key"] not in free and not self.is_item(entry["Key"]):
                        self.error(f"CheckValidTask {kind}{label} ItemID" + "Invalid ItemID " + entry["Key"])

    # -- items and chains --------------------------------------------------------

    def check_items(self):
        seen = set()
        for it in self.t("Item_Data"):
            id_ = it["ID"]
            if id_ in seen:
                self.error(f"Item_Data: duplicate id {id_}")
            seen.add(id_)
            if not ID_PATTERN.match(id_):
                self.error(f"Item_Data: {id_} is not three numbers joined by '_'")
                continue
            type_id, item_type, level = (int(x) for x in id_.split("_"))
            if (type_id, item_type, level) != (it["ItemTypeID"], it["ItemType"], it["ItemLevel"]):
                self.error(f"Item_Data: {id_} disagrees with ItemTypeID/ItemType/ItemLevel")
            if it["BoardConfig"] not in (-1, 0, 1):
                self.error(f"Item_Data: {id_} BoardConfig {it['BoardConfig']}")
            merge = it["MergeID"]
            if merge not in ("", "0") and self.is_item(merge):
                nxt = self.item(merge)
                if (id_, merge) not in CROSS_CHAIN_MERGES and (
                        nxt["ItemTypeID"] != type_id or nxt["ItemLevel"] != level + 1):
                    self.error(f"Item_Data: {id_} merges into {merge}, not the next level of its chain")
            drops, points = it["DropItem"], it["DropItemPoint"]
            if item_type in PRODUCER_TYPES:
                if not drops:
                    self.error(f"Item_Data: producer {id_} has an empty drop table")
                if it["NumberDropPerStack"] < 1 or it["MaxStack"] < 1:
                    self.error(f"Item_Data: producer {id_} holds no charges")
                if item_type in (2, 6, 9) and it["StackRecharge"] < 1:
                    self.error(f"Item_Data: {id_} needs a recharge or unlock time")
                if item_type in (6, 7) and it["DropItemLastID"] != REMOVE_WHEN_EMPTY:
                    self.error(f"Item_Data: {id_} should disappear when empty")
            if [e["Key"] for e in drops] != [e["Key"] for e in points]:
                self.error(f"Item_Data: {id_} DropItemPoint does not list the DropItem ids in order")
            for entry in points + it["SubTypeDropPoint"]:
                if not entry["Value"].isdigit() or int(entry["Value"]) < 1:
                    self.error(f"Item_Data: {id_} counter {entry['Key']}={entry['Value']} "
                               "(0 would force that drop every time)")
            if it["SubType"] == 1 and (not it["SubTypeDrop"] or it["SubTypeRecharge"] < 1
                                       or it["DropPerStackSubType"] < 1):
                self.error(f"Item_Data: {id_} has a secondary drop without table or timing")
            table = RESOURCE_TABLE_LENGTHS.get(type_id)
            if table and item_type == 4 and level > table:
                self.error(f"Item_Data: {id_} is beyond the amount table of its type")
        # Chains start at level 1 and have no gaps.
        for type_id, chain in self.chains.items():
            levels = sorted(it["ItemLevel"] for it in chain)
            if levels != list(range(1, len(levels) + 1)):
                self.error(f"Item_Data: chain {type_id} has levels {levels}")
            # A merging chain ends in one top item; sets like the dice do not merge at all.
            tops = [it["ID"] for it in chain if it["MergeID"] in ("", "0")]
            if 1 < len(tops) < len(chain):
                self.error(f"Item_Data: chain {type_id} has several ends {tops}")

    def check_info_max_level(self):
        rows = {}
        for row in self.t("Info_Max_Level"):
            if row["Key"] in rows:
                self.error(f"Info_Max_Level: duplicate key {row['Key']}")
            rows[row["Key"]] = row
            for source in row["Source"].split(","):
                if "_" in source:
                    self.item_ref(f"Info_Max_Level {row['Key']} Source", source)
                elif not source:
                    self.error(f"Info_Max_Level {row['Key']}: empty source")
            if row.get("LevelThreshold", 0) < 1:
                self.error(f"Info_Max_Level {row['Key']}: LevelThreshold below 1")
        for type_id, chain in self.chains.items():
            row = rows.get(str(type_id))
            want = ",".join(it["ID"] for it in sorted(chain, key=lambda it: it["ItemLevel"]))
            if row is None:
                self.error(f"Info_Max_Level: no entry for chain {type_id}")
            elif row["Value"] != want:
                self.error(f"Info_Max_Level {type_id}: Value {row['Value']} but the chain is {want}")
        for key in rows:
            if int(key) not in self.chains:
                self.error(f"Info_Max_Level: entry {key} names no chain")
        for row in self.t("tip_spawn_config"):
            if row["Key"] not in self.chains:
                self.error(f"tip_spawn_config: {row['Key']} is no chain")
            for id_ in row["Value"]:
                self.item_ref(f"tip_spawn_config {row['Key']}", id_)

    def check_recipes(self):
        configs = {c["ItemID"]: c for c in self.t("Item_Type_8_Data")}
        for it in self.t("Item_Data"):
            if it["ItemType"] == 8 and it["ID"] not in configs:
                self.error(f"Item_Type_8_Data: recipe item {it['ID']} has no recipe")
        for id_, c in configs.items():
            where = f"Item_Type_8_Data {id_}"
            if not self.is_item(id_) or self.item(id_)["ItemType"] != 8:
                self.error(f"{where}: not a recipe item")
            if not c["Slot1"]:
                self.error(f"{where}: accepts no ingredient")
            for ingredient in c["Slot1"]:
                self.item_ref(where, ingredient)
            for receipt in c["Receipts"]:
                self.item_ref(where, receipt["Target"])
                if not 1 <= len(receipt["Source"]) <= 3:
                    self.error(f"{where}: a receipt needs one to three sources")
                for source in receipt["Source"]:
                    self.item_ref(where, source)
                if receipt["Source"] and receipt["Source"][0] not in c["Slot1"]:
                    self.error(f"{where}: receipt source {receipt['Source'][0]} is never accepted")

    def check_shop_items(self):
        kinds = {"Ads": [], "Gem": [], "Coin": []}
        for row in self.t("Shop_Item_Config"):
            where = f"Shop_Item_Config {row['ID']}"
            self.item_ref(where, row["ID"])
            if self.is_item(row["ID"]) and self.item(row["ID"])["ItemTypeID"] != row["Type_ID"]:
                self.error(f"{where}: Type_ID {row['Type_ID']} is not the item's chain")
            for cost in row["Cost"]:
                if cost["Key"] not in ("Gem", "Coin") or not cost["Value"].isdigit():
                    self.error(f"{where}: cost {cost}")
                else:
                    kinds[cost["Key"]].append(row["LevelThreshold"])
            if row["Ads"] == 1:
                kinds["Ads"].append(row["LevelThreshold"])
            if row["Limit"] < 1:
                self.error(f"{where}: Limit below 1")
        for kind, levels in kinds.items():
            if not levels or min(levels) > 5:
                self.error(f"Shop_Item_Config: no {kind} candidate when the shop opens (level 5)")

    def check_bubbles(self):
        cfg = self.t("Double_Bubble_Config")
        for id_ in cfg["NoneDropBubble"]:
            self.item_ref("Double_Bubble_Config NoneDropBubble", id_)
        for name in ("BasePercent", "PerLevel", "Max"):
            if len(cfg[name]) < 4:
                self.error(f"Double_Bubble_Config: {name} needs four entries (item types 1-4)")
        for entry in cfg["LinkedItemTypeID"]:
            for side in (entry["Key"], entry["Value"]):
                if int(side) not in self.chains:
                    self.error(f"Double_Bubble_Config: linked type {side} is no chain")
        for name in ("Change209_4_1_Percent", "LuckyGiftPercent", "MainTaskRequiredPercent",
                     "MainTaskRequiredItemTypeIDPercent"):
            if not 0 <= cfg[name] <= 100:
                self.error(f"Double_Bubble_Config: {name} out of 0..100")

    # -- boards and scripted drops -----------------------------------------------

    def check_board(self, name, records, size, board):
        cells = set()
        for rec in records:
            where = f"{name} {rec.get('ID')}"
            self.item_ref(where, rec["ID"])
            if "InstanceID" in rec:
                self.error(f"{where}: a shared InstanceID would repeat in every new game")
            x, y = rec["Point"]["X"], rec["Point"]["Y"]
            if not (0 <= x < size[0] and 0 <= y < size[1]):
                self.error(f"{where}: cell ({x}, {y}) is off the {size[0]}x{size[1]} board")
            if (x, y) in cells:
                self.error(f"{where}: cell ({x}, {y}) holds two items")
            cells.add((x, y))
            if rec.get("ITEM_STATUS", 0) not in range(5):
                self.error(f"{where}: status {rec['ITEM_STATUS']}")
            if board is not None and self.is_item(rec["ID"]):
                if self.item(rec["ID"])["BoardConfig"] not in (-1, board):
                    self.error(f"{where}: belongs to the other board")

    def check_boards(self):
        self.check_board("First_Board_Data", self.t("First_Board_Data"), MAIN_BOARD, 0)
        self.check_board("First_Board_Data1", self.t("First_Board_Data1"), MAIN_BOARD, 1)
        for type_id in (6001, 6002, 6003, 6004):
            self.check_board(f"First_Board_Data_{type_id}",
                             self.t(f"First_Board_Data_{type_id}"), COLLECT_BOARD, None)
        generators = {}
        for it in self.t("Item_Data"):
            if it["ItemType"] == 2:
                generators.setdefault(f"{it['ItemTypeID']}_{it['ItemType']}", it)
        for row in self.t("First_Drops_Data"):
            gen = generators.get(row["ItemIDRoots"])
            if gen is None:
                self.error(f"First_Drops_Data: {row['ItemIDRoots']} is no generator root")
                continue
            drops = {e["Key"] for e in gen["DropItem"]}
            for id_ in row["DropIDs"]:
                if id_ not in drops:
                    self.error(f"First_Drops_Data {row['ItemIDRoots']}: {id_} is not a drop of {gen['ID']}")
        main = self.t("First_Board_Data")
        if not any(self.is_item(r["ID"]) and self.item(r["ID"])["ItemType"] == 2 for r in main):
            self.error("First_Board_Data: the first board has no generator")
        if not any(r["ID"] == "902_10_1" for r in self.t("First_Board_Data1")):
            self.error("First_Board_Data1: the second board has no way back (902_10_1)")

    # -- restaurant, levels and tasks ---------------------------------------------

    def check_decoration(self):
        self.pieces = {}
        for row in self.t("decoration_data")["decorationsCollection"]:
            if row["id"] in self.pieces:
                self.error(f"decoration_data: duplicate piece {row['id']}")
            self.pieces[row["id"]] = row
            if not row["skinPrices"] or row["skinPrices"][0] != 0:
                self.error(f"decoration_data {row['id']}: skin 0 must be owned from the start")
            if len(row["currencies"]) != len(row["skinPrices"]):
                self.error(f"decoration_data {row['id']}: currencies and prices differ in length")
        if not self.pieces:
            self.error("decoration_data: the catalogue is empty")
        for fid, why in [(113, "the rate prompt"), (109, "the second-room story")]:
            if len(self.pieces.get(fid, {"skinPrices": []})["skinPrices"]) <= 2:
                self.error(f"decoration_data: piece {fid} needs more than two skins ({why} follows its skin panel)")
        if 1101 not in self.pieces:
            self.error("decoration_data: event piece 1101 is missing")

    def furniture_ref(self, where, text, need_skin):
        parts = text.split("_")
        if len(parts) < (3 if need_skin else 2) or not all(p.isdigit() for p in parts):
            self.error(f"{where}: furniture {text!r}")
            return None
        room, fid = int(parts[0]), int(parts[1])
        piece = self.pieces.get(fid)
        if piece is None:
            self.error(f"{where}: furniture {fid} is not in decoration_data")
            return None
        if fid // 100 != room:
            self.error(f"{where}: furniture {fid} is not in room {room}")
        if len(parts) > 2 and not 1 <= int(parts[2]) < len(piece["skinPrices"]):
            self.error(f"{where}: furniture {fid} has no skin {parts[2]}")
        return fid

    def check_levels(self):
        tasks = {t["TaskID"]: t for t in self.t("task_data")}
        if len(tasks) != len(self.t("task_data")):
            self.error("task_data: duplicate task ids")
        daily_ids = [r["GameTask"]["TaskID"] for r in self.t("DailyTask")]
        for tid in list(tasks) + daily_ids:
            if not ID_PATTERN.match(tid):
                self.error(f"task {tid}: a task id is three numbers joined by '_'")
        if set(tasks) & set(daily_ids) or len(set(daily_ids)) != len(daily_ids):
            self.error("DailyTask: task ids repeat or clash with main tasks")
        levels = self.t("Level_Data")
        numbers = [lv["Level"] for lv in levels]
        if numbers != list(range(1, len(levels) + 1)):
            self.error("Level_Data: levels are not 1, 2, 3, ... in order")
        self.last_level = len(levels) - 1
        end = levels[-1]
        if end["TaskRequire"] != [END_TASK] or END_TASK in tasks:
            self.error(f"Level_Data: the last level must wait for the unknown task {END_TASK}")
        owner = {}
        used_pieces = {}
        self.level_of_task = {}
        for lv in levels[:-1]:
            where = f"Level_Data {lv['Level']}"
            if not lv["TaskRequire"]:
                self.error(f"{where}: no tasks (the level would complete at once)")
            for tid in lv["TaskRequire"]:
                if tid not in tasks:
                    self.error(f"{where}: unknown task {tid}")
                if tid in owner:
                    self.error(f"{where}: task {tid} also belongs to level {owner[tid]}")
                owner[tid] = lv["Level"]
                self.level_of_task[tid] = lv["Level"]
            for entry in lv["Rewards"]:
                if entry["Key"] in CURRENCIES or not ID_PATTERN.match(entry["Key"]):
                    self.error(f"{where}: level rewards are item ids, not {entry['Key']}")
            self.reward_keys(where, lv["Rewards"], currencies=False)
            fid = self.furniture_ref(where, lv["FunitureID"], need_skin=True)
            if fid is None:
                continue
            if fid in used_pieces:
                self.error(f"{where}: furniture {fid} is already renovated by level {used_pieces[fid]}")
            used_pieces[fid] = lv["Level"]
            # The restaurant shows a task bubble on every piece whose id text occurs in it.
            hits = [p for p in self.pieces if str(p) in lv["FunitureID"]]
            if hits != [fid]:
                self.error(f"{where}: FunitureID {lv['FunitureID']} shows task bubbles on {hits}")
            for tid in lv["TaskRequire"]:
                if tid in tasks and tasks[tid]["FunitureID"] and \
                        tasks[tid]["FunitureID"].split("_")[1] != str(fid):
                    self.error(f"task {tid}: renovates {tasks[tid]['FunitureID']}, not its level's piece {fid}")
        for tid in tasks:
            if tid not in owner:
                self.error(f"task {tid}: belongs to no level")
        for fid in self.pieces:
            if fid < 1000 and fid not in used_pieces:
                self.error(f"decoration_data: piece {fid} is renovated by no level")
        if levels[0]["FunitureID"] != "1_112_1":
            self.error("Level_Data 1: the first renovation is the front door 1_112_1 (story and tutorial focus)")
        for task in tasks.values():
            where = f"task {task['TaskID']}"
            if task["TaskType"] in (4, 5):
                self.error(f"{where}: level tasks are not used by this content")
            conditions = task["CompleteCondition"] or []
            if not conditions or len(conditions) > 3:
                self.error(f"{where}: one to three requirements fit an order card")
            if not task["Rewards"] or len(task["Rewards"]) > 3:
                self.error(f"{where}: one to three rewards fit an order card")
            for entry in conditions:
                self.item_ref(where, entry["Key"])
                if not entry["Value"].isdigit() or int(entry["Value"]) < 1:
                    self.error(f"{where}: count {entry['Value']!r}")
            self.reward_keys(where, task["Rewards"], currencies=False)
            if task["FunitureID"]:
                self.furniture_ref(where, task["FunitureID"], need_skin=False)
            self.board_of(where, conditions, task["BoardConfig"])

    def board_of(self, where, conditions, board):
        boards = {self.item(e["Key"])["BoardConfig"] for e in conditions if self.is_item(e["Key"])}
        boards.discard(-1)
        if len(boards) > 1:
            self.error(f"{where}: requires items of both boards")
        elif boards and board not in (-1, *boards):
            self.error(f"{where}: BoardConfig {board} but its items belong to board {boards.pop()}")

    def check_milestones(self):
        days = self.t("Milestones_Data")
        if [d["ID"] for d in days] != list(range(1, len(days) + 1)):
            self.error("Milestones_Data: days are not 1, 2, 3, ... in order")
        covered = [lv for d in days for lv in d["LevelRequire"]]
        if covered != list(range(1, self.last_level + 1)):
            self.error(f"Milestones_Data: days must cover levels 1..{self.last_level} in order")
        for d in days:
            if not d["LevelRequire"]:
                self.error(f"Milestones_Data {d['ID']}: an empty day is claimable at once")
            self.reward_keys(f"Milestones_Data {d['ID']}", d["Rewards"], currencies=False)
        priority = {row["Level"]: row["Priority"] for row in self.t("Level_Priority_Config")}
        levels = {lv["Level"]: lv for lv in self.t("Level_Data")}
        for level, steps in priority.items():
            if level not in levels or len(steps) < len(levels[level]["TaskRequire"]):
                self.error(f"Level_Priority_Config {level}: needs one step per task of the level")

    def check_daily(self):
        sets = {}
        for row in self.t("DailyTask"):
            task = row["GameTask"]
            where = f"DailyTask {task['TaskID']}"
            if not 1 <= row["SetNo"] <= 12:
                self.error(f"{where}: SetNo {row['SetNo']}")
            sets.setdefault(row["ItemType"], set()).add(row["SetNo"])
            if row["TimeLimit"] < 60 or row["LevelUnlock"] < 1:
                self.error(f"{where}: TimeLimit or LevelUnlock out of range")
            if task["TaskType"] in (4, 5):
                self.error(f"{where}: a level task type pays no rewards")
            for entry in task["CompleteCondition"]:
                if self.is_item(entry["Key"]) and self.item(entry["Key"])["ItemTypeID"] != row["ItemType"]:
                    self.error(f"{where}: {entry['Key']} is not of its kind {row['ItemType']}")
            if not task["CompleteCondition"] or not task["Rewards"]:
                self.error(f"{where}: needs requirements and rewards")
            for entry in task["Rewards"]:
                if entry["Key"] in ("Gem", "Energy"):
                    self.error(f"{where}: daily rewards may use Coin or item ids only")
            self.reward_keys(where, [e for e in task["Rewards"] if e["Key"] != "Coin"], currencies=False)
            self.board_of(where, task["CompleteCondition"], task["BoardConfig"])
        for kind, present in sets.items():
            if present != set(range(1, 13)):
                self.error(f"DailyTask {kind}: sets {sorted(set(range(1, 13)) - present)} are missing")
        ids = [m["ID"] for m in self.t("DailyMissions")]
        if len(set(ids)) != len(ids) or not set(ids) <= set(range(1, 13)):
            self.error("DailyMissions: ids repeat or leave 1..12")
        for m in self.t("DailyMissions"):
            if m["Count"] < 1 or not m["Rewards"] or m["Rewards"][0]["Key"] not in CURRENCIES:
                self.error(f"DailyMissions {m['ID']}: needs a count and a Coin, Gem or Energy reward")

    def check_discovery(self):
        listed = self.t("DiscoveryList")
        if len(set(listed)) != len(listed):
            self.error("DiscoveryList: repeated ids")
        for id_ in listed:
            self.item_ref("DiscoveryList", id_)
        rewards = {r["Level"]: r for r in self.t("DiscoveryRewards")}
        for id_ in listed:
            if self.is_item(id_) and self.item(id_)["ItemLevel"] not in rewards:
                self.error(f"DiscoveryRewards: no reward for level {self.item(id_)['ItemLevel']} ({id_})")
        for level, row in rewards.items():
            self.reward_keys(f"DiscoveryRewards {level}", row["Rewards"], forbid_types=(210,))

    # -- playability of the first levels --------------------------------------------

    def check_progression(self):
        """Every task asks for items whose generator the player owns by then."""
        dropped_by = {}
        for it in self.t("Item_Data"):
            if it["ItemType"] == 2:
                for entry in it["DropItem"]:
                    dropped_by.setdefault(self.item(entry["Key"])["ItemTypeID"], set()).add(it["ItemTypeID"])
        owned = {self.item(r["ID"])["ItemTypeID"] for r in self.t("First_Board_Data")
                 if self.is_item(r["ID"]) and self.item(r["ID"])["ItemType"] == 2}
        second = {self.item(r["ID"])["ItemTypeID"] for r in self.t("First_Board_Data1")
                  if self.is_item(r["ID"]) and self.item(r["ID"])["ItemType"] == 2}
        tasks = {t["TaskID"]: t for t in self.t("task_data")}
        for lv in self.t("Level_Data")[:-1]:
            level = lv["Level"]
            usable = owned | (second if level >= 92 else set())
            for tid in lv["TaskRequire"]:
                for entry in tasks.get(tid, {}).get("CompleteCondition") or []:
                    kind = self.item(entry["Key"])["ItemTypeID"] if self.is_item(entry["Key"]) else None
                    if not dropped_by.get(kind, set()) & usable:
                        self.error(f"task {tid} (level {level}): nothing the player owns makes {entry['Key']}")
            for entry in lv["Rewards"]:
                it = self.item(entry["Key"])
                if it and it["ItemType"] == 2:
                    owned.add(it["ItemTypeID"])
        # The opening levels must fit the starting energy plus the energy their rewards
        # pay (one energy per drop; a first generator drops level-1 items).
        energy = {c["id"]: c["amount"] for c in self.t("collectible_data")["collectibles"]}.get(3000000, 0)
        needed = 0
        for lv in self.t("Level_Data")[:OPENING_LEVELS]:
            for tid in lv["TaskRequire"]:
                task = tasks.get(tid, {})
                needed += sum(2 ** (self.item(e["Key"])["ItemLevel"] - 1) * int(e["Value"])
                              for e in task.get("CompleteCondition") or [] if self.is_item(e["Key"]))
                energy += self.energy_of(task.get("Rewards") or [])
            if needed > energy:
                self.error(f"level {lv['Level']}: the first levels need about {needed} drops "
                           f"but only {energy} energy has been granted")
            energy += self.energy_of(lv["Rewards"])

    def energy_of(self, rewards):
        amounts = RESOURCE_TABLES[202]
        return sum(amounts[self.item(e["Key"])["ItemLevel"] - 1] * int(e["Value"])
                   for e in rewards if self.is_item(e["Key"]) and self.item(e["Key"])["ItemTypeID"] == 202)

    # -- live-ops ---------------------------------------------------------------

    def check_liveops(self):
        cfg = self.t("Liveops/liveops_config")
        for name in ("Ranking", "Collect", "Achievement", "Rush"):
            if not isinstance(cfg.get(name), bool):
                self.error(f"liveops_config: {name} must be true or false")
        collect = self.t("event_collect_merge_config")
        for name in ("SpawnPercent", "MergePercent"):
            if not 0 <= collect[name] <= 100:
                self.error(f"event_collect_merge_config: {name} out of 0..100")
        for i, step in enumerate(collect["RewardThresholds"]):
            if step["Point"] < 1:
                self.error(f"event_collect_merge_config: threshold {i} needs points")
            self.reward_keys(f"event_collect_merge_config threshold {i}", step["Rewards"])
        for drop in collect["RewardsDrop"]:
            for id_ in drop["RewardID"]:
                self.item_ref(f"event_collect_merge_config drop {drop['ItemLv']}", id_)
                if self.is_item(id_) and self.item(id_)["ItemType"] != 4:
                    self.error(f"event_collect_merge_config: {id_} is no consumable the collect board can use")
        queued = {row["TypeID"] for row in collect["FirstInQueue"]}
        for type_id in (6001, 6002, 6003, 6004):
            if type_id not in self.chains:
                self.error(f"Item_Data: collect chain {type_id} is missing")
            if type_id not in queued:
                self.error(f"event_collect_merge_config: no FirstInQueue for {type_id}")
        for row in collect["FirstInQueue"]:
            for id_ in row["Items"]:
                self.item_ref(f"event_collect_merge_config FirstInQueue {row['TypeID']}", id_)
                if self.is_item(id_) and self.item(id_)["ItemTypeID"] != row["TypeID"]:
                    self.error(f"event_collect_merge_config: {id_} is not of theme {row['TypeID']}")
        achievement = self.t("Liveops/event_achievement_config")
        missions = {m["ID"]: m for m in achievement["Missions"]}
        if set(missions) != set(range(1, 9)):
            self.error("event_achievement_config: missions 1..8 are needed")
        points = [t["Point"] for t in achievement["RewardThresholds"]]
        if points != sorted(points) or not points:
            self.error("event_achievement_config: thresholds must rise")
        elif points[-1] > sum(m["Reward"] for m in missions.values()):
            self.error("event_achievement_config: the last threshold cannot be reached")
        for i, step in enumerate(achievement["RewardThresholds"]):
            self.reward_keys(f"event_achievement_config threshold {i}", step["Rewards"])
        board = self.t("Liveops/board_1001_config")
        if len(board) != 24 or [c["Step"] for c in board] != list(range(24)):
            self.error("board_1001_config: 24 cells numbered 0..23")
        elif board[3]["Type"] != 2:
            self.error("board_1001_config: the event tutorial lands on cell 3, which must be a chest")
        for c in board:
            if c["Ratio"] < 0 or c["Amount"] < 0:
                self.error(f"board_1001_config cell {c['Step']}: negative amount or weight")
        zones = self.t("Liveops/shop_1001_config")
        if [z["Zone"] for z in zones] != [1, 2, 3, 4, 5]:
            self.error("shop_1001_config: zones 1..5 are needed")
        bought = []
        for z in zones:
            stages = z["Stages"]
            if [s["Stage"] for s in stages] != list(range(1, len(stages) + 1)) or not stages:
                self.error(f"shop_1001_config zone {z['Zone']}: stages 1, 2, 3, ... are needed")
                continue
            if stages[0]["Value"][0] != 15:
                self.error(f"shop_1001_config zone {z['Zone']}: the tutorial buys stage 1 slot 0 "
                           "with the 15 points of its first throw")
            for s in stages:
                where = f"shop_1001_config zone {z['Zone']} stage {s['Stage']}"
                if len(s["Items"]) != len(s["Value"]) or len(s["Items"]) != 3:
                    self.error(f"{where}: three slots with a cost each")
                for slot in s["Items"]:
                    if slot.isdigit():
                        bought.append(int(slot))
                        if int(slot) <= 1000 or int(slot) not in self.pieces:
                            self.error(f"{where}: {slot} is no event-restaurant piece")
                    else:
                        self.reward_keys(where, [{"Key": slot, "Value": "1"}], currencies=False,
                                         forbid_types=(1001,))
        events = sorted(p for p in self.pieces if p > 1000)
        if sorted(bought) != events:
            self.error("shop_1001_config: every event-restaurant piece is sold exactly once")

    # -- monetization and the rest ---------------------------------------------------

    def check_monetization(self):
        classify = self.t("Player_Classify_Data")
        if len(classify["adsSettingsCollection"]) != 7 or len(classify["adsFullConditions"]) != 7:
            self.error("Player_Classify_Data: seven ad-settings sets and seven pacing rules")
        for name in ("moneyThreshold", "LevelThresholds"):
            if len(classify[name]) != 3:
                self.error(f"Player_Classify_Data: {name} needs three entries")
        relax = self.t("relax_corner")
        for cls, settings in enumerate(classify["adsSettingsCollection"]):
            names = {s["adsName"]: s for s in settings["adsSettings"]}
            for placement in AD_PLACEMENTS:
                if placement not in names:
                    self.error(f"Player_Classify_Data class {cls}: no setting for {placement}")
            if names.get("Ad_Relax", {}).get("adsQuota", 0) < len(relax):
                self.error(f"Player_Classify_Data class {cls}: Ad_Relax quota below the relax ladder")
        gifts = self.t("free_gift_config")
        tiers = {tier["Type"] for tier in gifts["FreeGifts"]}
        n_tiers = len(gifts["LevelThresholds"]) + 1 + 1 + len(gifts["IAPThresholds"])
        if tiers != set(range(n_tiers)):
            self.error(f"free_gift_config: tiers {sorted(tiers)}, want 0..{n_tiers - 1}")
        for tier in gifts["FreeGifts"]:
            if not tier["Items"]:
                self.error(f"free_gift_config tier {tier['Type']}: no gifts")
            for gift in tier["Items"]:
                self.reward_keys(f"free_gift_config tier {tier['Type']}", [gift["Reward"]])
                if gift["Progress"] < 1 or gift["Quota"] < 1:
                    self.error(f"free_gift_config tier {tier['Type']}: Progress and Quota from 1")
                self.text(f"free_gift_config tier {tier['Type']}", gift["Description"])
        if not relax:
            self.error("relax_corner: the ladder is empty")
        for i, step in enumerate(relax):
            self.reward_keys(f"relax_corner step {i}", [step["Reward"]])
            if step["GemCost"] < 0:
                self.error(f"relax_corner step {i}: negative GemCost")
        multiplier = self.t("multiplier_config")
        for name in ("Item_Cost", "StackRecharge_Type2", "Start_Energy_Cost", "Event_1001_Task_Reward",
                     "Event_1001_DailyTask_Reward", "Event_1001_Shop_Cost", "Event_1001_EndTime"):
            if not isinstance(multiplier.get(name), (int, float)) or multiplier[name] <= 0:
                self.error(f"multiplier_config: {name} must be a positive number")
        slots = self.t("Buy_Slot")
        if len(slots) < 32 or not all(isinstance(p, int) and p > 0 for p in slots):
            self.error("Buy_Slot: at least 32 positive gem prices")
        start = self.t("collectible_data")["collectibles"]
        if {c["id"] for c in start} - {1000000, 2000000, 3000000, 4000000}:
            self.error("collectible_data: unknown collectible id")
        for id_ in self.t("inventory_priority_config"):
            self.item_ref("inventory_priority_config", id_)
        for entry in self.t("ABTest/AB_test_config"):
            if entry["Value"] not in ("", "0") and not re.match(r"^[A-Za-z0-9_-]+$", entry["Value"]):
                self.error(f"AB_test_config: variant {entry['Value']!r} is no safe asset name")

    # -- texts --------------------------------------------------------------------

    def text(self, where, key):
        value = self.texts.get(key)
        if not isinstance(value, str) or not value.strip():
            self.error(f"lang/en/content: no text for {key} ({where})")

    def check_texts(self):
        for id_ in self.items:
            self.text("item name", "name_" + id_)
            self.text("item description", "des_" + id_)
        for id_ in self.t("DiscoveryList"):
            self.text("discovery", "Info_" + id_)
        for task in self.t("task_data"):
            self.text("task title", task["TaskID"] + "_title")
        for lv in self.t("Level_Data"):
            self.text("level name", f"name_level_{lv['Level']}")
        for d in self.t("Milestones_Data"):
            self.text("day name", f"name_day_{d['ID']}")
        for m in self.t("DailyMissions"):
            self.text("daily mission", f"txt_Mission_Name_{m['ID']}")
        for m in self.t("Liveops/event_achievement_config")["Missions"]:
            self.text("achievement", f"txt_Event_Achievement_Name_{m['ID']}")
        for key in CURRENCIES:
            self.text("currency", "name_" + key)

    def check_store_packs(self):
        """Every product sold: a valid id, once; a price; contents the store grant converts."""
        id_ok = re.compile(r"^[A-Za-z0-9._:-]{1,64}$")
        seen = set()
        for i, pack in enumerate(self.t("IAP_Config")["packs"]):
            where = f"IAP_Config packs[{i}] {pack.get('PackID')}"
            if not id_ok.match(pack["PackID"] or ""):
                self.error(f"{where}: not a store product id")
            if pack["PackID"] in seen:
                self.error(f"{where}: sold twice")
            seen.add(pack["PackID"])
            if not (isinstance(pack["Price"], (int, float)) and pack["Price"] > 0):
                self.error(f"{where}: price must be above zero")
            if not pack["Items"]:
                self.error(f"{where}: sells nothing")
            self.reward_keys(where, pack["Items"])
            if pack.get("packLifeTime", 86400) <= 0:
                self.error(f"{where}: packLifeTime must be above zero")
        for entry in self.t("ProgressPackConfig"):
            if not entry["Key"].isdigit() or entry["Value"] not in seen:
                self.error(f"ProgressPackConfig: {entry} is not a level and a sold product")

    # -- driver ---------------------------------------------------------------------

    def run(self):
        if not self.load():
            return self.errors
        self.items = {}
        self.chains = {}
        for it in self.t("Item_Data"):
            self.items[it["ID"]] = it
            self.chains.setdefault(it["ItemTypeID"], []).append(it)
        for step in (self.check_item_database, self.check_tasks_table, self.check_items,
                     self.check_info_max_level, self.check_recipes, self.check_shop_items,
                     self.check_bubbles, self.check_boards, self.check_decoration,
                     self.check_levels, self.check_milestones, self.check_daily,
                     self.check_discovery, self.check_progression, self.check_liveops,
                     self.check_monetization, self.check_store_packs, self.check_texts):
            try:
                step()
            except (KeyError, TypeError, ValueError, AttributeError, IndexError) as exc:
                # A table with a missing or mistyped member: report it and go on.
                self.error(f"{step.__name__}: malformed table ({type(exc).__name__}: {exc})")
        return self.errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", type=Path, default=Path(__file__).resolve().parent.parent / "assets")
    args = parser.parse_args()
    errors = Checker(args.assets).run()
    for line in errors:
        print(line)
    if errors:
        print(f"{len(errors)} problem(s) in the default content", file=sys.stderr)
        return 1
    print("default content is consistent")
    return 0


if __name__ == "__main__":
    sys.exit(main())
