"""Hand-written content tables of the default game data: names, themes, chains.

`gen_content.py` turns these tables into the JSON text assets under
assets/config/ and the English texts under assets/lang/en/. Everything a
designer would tune by hand lives here; the rules that spread it over 168
levels live in the generator.
"""

# ---------------------------------------------------------------------------
# Item families. Each family is a generator chain (three parts that merge into
# a generator, then four more generator levels) and the product chain that the
# generator drops. `unlock` is the player level from which the family's
# generator is in the player's hands; `board` is the main board it belongs to.
# ---------------------------------------------------------------------------

FAMILIES = [
    {
        "key": "fridge",
        "gen_type": 1,
        "prod_type": 3,
        "board": 0,
        "unlock": 1,
        "gen_names": ["Ice Cube Tray", "Fridge Shelf", "Fridge Door",
                      "Mini Fridge", "Retro Fridge", "Double-Door Fridge",
                      "Glass-Front Fridge", "Walk-in Cooler"],
        "prod_names": ["Milk Bottle", "Cream Jug", "Butter Block", "Cheese Wedge",
                       "Cheese Wheel", "Cheesecake Slice", "Whole Cheesecake",
                       "Berry Cheesecake", "Cheesecake Tower", "Grand Dessert Cart"],
        "prod_theme": "dairy",
    },
    {
        "key": "stove",
        "gen_type": 4,
        "prod_type": 5,
        "board": 0,
        "unlock": 2,
        "gen_names": ["Matchbox", "Burner Knob", "Gas Ring",
                      "Camping Stove", "Cottage Stove", "Kitchen Range",
                      "Twin-Oven Range", "Chef's Grand Range"],
        "prod_names": ["Flour Sack", "Egg Dough", "Pasta Sheet", "Tagliatelle Nest",
                       "Spaghetti Bowl", "Spaghetti Pomodoro", "Lasagne Slice",
                       "Lasagne Tray", "Pasta Feast", "Grand Pasta Banquet"],
        "prod_theme": "pasta",
    },
    {
        "key": "mixer",
        "gen_type": 13,
        "prod_type": 14,
        "board": 0,
        "unlock": 6,
        "gen_names": ["Whisk", "Mixing Bowl", "Hand Mixer",
                      "Stand Mixer", "Pastry Station", "Bakery Counter",
                      "Deck Oven", "Patisserie Workshop"],
        "prod_names": ["Sugar Cube", "Butter Cookie", "Cupcake", "Glazed Donut",
                       "Croissant", "Fruit Tart", "Layer Cake", "Celebration Cake",
                       "Patisserie Tower", "Golden Wedding Cake"],
        "prod_theme": "pastry",
    },
    {
        "key": "coffee",
        "gen_type": 10,
        "prod_type": 11,
        "board": 0,
        "unlock": 12,
        "gen_names": ["Coffee Scoop", "Hand Grinder", "Moka Pot",
                      "Drip Brewer", "Espresso Machine", "Twin Espresso Bar",
                      "Barista Station", "Grand Coffee Bar"],
        "prod_names": ["Coffee Beans", "Espresso Shot", "Cappuccino", "Caffè Latte",
                       "Iced Latte", "Caramel Macchiato", "Affogato",
                       "Coffee Tasting Flight", "Café Gift Hamper", "Golden Coffee Trophy"],
        "prod_theme": "coffee",
    },
    {
        "key": "garden",
        "gen_type": 7,
        "prod_type": 8,
        "board": 0,
        "unlock": 20,
        "gen_names": ["Seed Packet", "Watering Can", "Garden Trowel",
                      "Herb Planter", "Vegetable Bed", "Garden Cart",
                      "Allotment Shed", "Greenhouse"],
        "prod_names": ["Lettuce Leaf", "Cherry Tomato", "Cucumber", "Garden Salad",
                       "Caprese Salad", "Veggie Skewer", "Stuffed Peppers",
                       "Ratatouille", "Harvest Platter", "Farmers' Feast"],
        "prod_theme": "greens",
    },
    {
        "key": "grill",
        "gen_type": 19,
        "prod_type": 20,
        "board": 1,
        "unlock": 92,
        "gen_names": ["Charcoal Bag", "Grill Tongs", "Grill Grate",
                      "Little Grill", "Kettle Grill", "Smoker",
                      "Terrace Barbecue", "Grand Grill Pit"],
        "prod_names": ["Corn Cob", "Sausage", "Grilled Corn", "Burger Patty",
                       "Cheeseburger", "Kebab Skewer", "BBQ Ribs", "Mixed Grill Plate",
                       "Barbecue Platter", "Summer Grill Feast"],
        "prod_theme": "barbecue",
    },
    {
        "key": "icecream",
        "gen_type": 21,
        "prod_type": 22,
        "board": 1,
        "unlock": 92,
        "gen_names": ["Wafer Cone", "Ice Cream Scoop", "Freezer Tub",
                      "Gelato Box", "Ice Cream Cart", "Gelato Counter",
                      "Soft-Serve Machine", "Ice Cream Parlour"],
        "prod_names": ["Ice Cube", "Lemon Sorbet", "Vanilla Cone", "Strawberry Scoop",
                       "Chocolate Sundae", "Banana Split", "Ice Cream Sandwich",
                       "Knickerbocker Glory", "Gelato Tasting Tray", "Frozen Dessert Tower"],
        "prod_theme": "ice cream",
    },
]

# Levels 1-3 of a generator chain are parts (chain items); levels 4-8 generators.
PART_LEVELS = 3
GEN_LEVELS = 8
PROD_LEVELS = 10

# Generator tuning per generator level: charges per stack, stacks, seconds per
# stack, gem price of a full wait, and the drop table over product levels
# (product level, weight, forced-drop counter).
GENERATOR_TUNING = {
    4: (3, 6, 300, 8, [(1, 75, 40), (2, 25, 6)]),
    5: (3, 7, 270, 9, [(1, 60, 40), (2, 32, 6), (3, 8, 14)]),
    6: (4, 7, 240, 10, [(1, 45, 40), (2, 40, 5), (3, 15, 10)]),
    7: (4, 8, 210, 11, [(1, 35, 40), (2, 40, 4), (3, 25, 8)]),
    8: (5, 8, 180, 12, [(1, 20, 40), (2, 45, 4), (3, 30, 6), (4, 5, 25)]),
}

# ---------------------------------------------------------------------------
# Consumables and special items: (type id, item type, names, cost per level).
# The amount each level grants comes from the per-level resource tables of
# the game; the lengths below stay within them.
# ---------------------------------------------------------------------------

CONSUMABLES = {
    202: ["Energy Sip", "Energy Cup", "Energy Flask", "Energy Jug", "Energy Keg"],
    204: ["Copper Coin", "Coin Stack", "Coin Pouch", "Coin Purse", "Coin Jar", "Treasure Tin"],
    206: ["Little Gem", "Gem Trio", "Gem Cluster", "Gem Crown"],
    209: ["Tiny Hourglass", "Sand Timer", "Kitchen Timer", "Brass Timer", "Golden Hourglass"],
    210: ["Espresso Boost", "Double Boost", "Power Breakfast", "Chef's Stamina",
           "Marathon Meal", "Endless Energy Feast"],
    211: ["Storage Crate"],
    5001: ["Star Token", "Star Pin", "Star Badge", "Star Medal", "Star Trophy"],
}

# Amounts of the per-level resource tables, used for descriptions and checks.
RESOURCE_TABLES = {
    202: [1, 6, 15, 40, 100],
    204: [1, 3, 8, 20, 50, 120],
    206: [1, 3, 7, 16],
    209: [30, 60, 120, 240, 480],
    210: [300, 600, 900, 1800, 3600, 7200],
    211: [1, 0, 0, 0],
    5001: [1, 3, 8, 20, 50],
}

SAND_NAMES = ["Pinch of Sand", "Sand Jar", "Glass Bulb", "Empty Hourglass"]

RUSH_TOKENS = {3001: "Red Rush Flag", 3002: "Blue Rush Flag",
               3003: "Green Rush Flag", 3004: "Gold Rush Flag"}

DICE_NAMES = ["White Die", "Yellow Die", "Red Die", "Green Die"]

# Chests (item type 6): id, name, unlock seconds, gem price of the full wait,
# charges per stack, stacks, drop table [(item id, weight, counter)].
CHESTS = [
    ("23_6_1", "Lunchbox", 300, 5, 2, 3,
     [("204_4_1", 40, 10), ("202_4_1", 35, 10), ("206_4_1", 10, 12), ("204_4_2", 15, 8)]),
    ("23_6_2", "Picnic Chest", 900, 10, 2, 4,
     [("204_4_2", 35, 10), ("202_4_2", 35, 10), ("206_4_1", 15, 8), ("209_4_1", 15, 8)]),
    ("23_6_3", "Banquet Hamper", 1800, 15, 2, 5,
     [("204_4_3", 30, 10), ("202_4_3", 30, 10), ("206_4_2", 20, 8), ("209_4_2", 10, 12),
      ("210_4_1", 10, 12)]),
    ("107_6_1", "Delivery Crate", 600, 8, 2, 3,
     [("202_4_1", 40, 10), ("208_1_1", 30, 6), ("204_4_2", 20, 10), ("206_4_1", 10, 12)]),
    ("107_6_2", "Supply Crate", 1800, 14, 2, 4,
     [("202_4_2", 35, 10), ("208_1_2", 25, 6), ("204_4_3", 25, 10), ("206_4_2", 15, 12)]),
    ("107_6_3", "Market Wagon", 3600, 20, 2, 5,
     [("202_4_3", 30, 10), ("208_1_3", 20, 6), ("204_4_4", 25, 10), ("206_4_3", 15, 12),
      ("210_4_2", 10, 12)]),
    ("16_6_2", "Cheese Picnic Basket", 600, 8, 2, 4,
     [("3_1_2", 30, 6), ("3_1_3", 20, 8), ("204_4_3", 30, 10), ("202_4_2", 20, 10)]),
    ("16_6_3", "Sweet Picnic Basket", 600, 8, 2, 4,
     [("14_1_2", 30, 6), ("14_1_3", 20, 8), ("206_4_1", 20, 10), ("204_4_3", 30, 10)]),
]

# Free producers (item type 7) that vanish when empty: daily-mission chests and
# the shop's daily boxes. id, name, charges per stack, stacks, drop table.
FREE_PRODUCERS = [
    ("201_7_1", "Goodie Bag", 2, 3, [("204_4_2", 40, 10), ("202_4_2", 40, 10), ("209_4_1", 20, 6)]),
    ("203_7_1", "Tip Jar", 2, 3, [("204_4_1", 50, 10), ("204_4_2", 35, 10), ("204_4_3", 15, 6)]),
    ("205_7_1", "Gem Pouch", 2, 2, [("206_4_1", 80, 10), ("206_4_2", 20, 4)]),
    ("207_7_1", "Energy Hamper", 2, 3, [("202_4_1", 40, 10), ("202_4_2", 45, 10), ("202_4_3", 15, 6)]),
]

# The recipe item: an empty picnic basket that becomes a chest when filled.
RECIPE = {
    "id": "16_8_1",
    "name": "Empty Picnic Basket",
    "slot1": ["3_1_4", "14_1_3"],
    "receipts": [("16_6_2", ["3_1_4"]), ("16_6_3", ["14_1_3"])],
}

# Collect-event chains (items of type id 6001-6004, one theme per week).
COLLECT_CHAINS = {
    6001: ("cat café", ["Yarn Ball", "Toy Mouse", "Paw Cookie", "Kitten Cushion",
                        "Cat Tower", "Cat Café Sign", "Lucky Cat Statue", "Cat Café Parade"]),
    6002: ("flower market", ["Flower Seed", "Sprout", "Daisy", "Tulip Pot",
                             "Rose Bouquet", "Flower Basket", "Flower Arch", "Flower Float"]),
    6003: ("gem hunt", ["Pebble", "Crystal Shard", "Amethyst", "Sapphire",
                        "Ruby", "Gem Crown Jewel", "Jewel Chest", "Treasure Trove"]),
    6004: ("butterfly garden", ["Caterpillar", "Cocoon", "Little Butterfly", "Blue Butterfly",
                                "Monarch", "Butterfly Bush", "Butterfly Lantern", "Butterfly Festival"]),
}

# ---------------------------------------------------------------------------
# The restaurant. Four rooms of 42 levels each; every level renovates one
# furniture piece. Anchored pieces keep the ids the onboarding story uses.
# ---------------------------------------------------------------------------

LEVELS_PER_ROOM = 42
LAST_LEVEL = 168          # the last level with content; level 169 is the end
END_LEVEL = 169
END_TASK = "The_end"      # task id that never completes: the end of content

ROOMS = [
    {
        "room": 1,
        "name": "Dining Hall",
        # (furniture id, name) in level order; levels 1-5 and 42 are anchored.
        "pieces": [
            (112, "Front Door"), (115, "Reception Counter"), (113, "Dining Tables"),
            (117, "Cosy Chairs"), (114, "Wall Lamps"), (101, "Window Curtains"),
            (102, "Flower Vases"), (103, "Wooden Floor"), (104, "Bookshelf"),
            (105, "Piano Corner"), (106, "Fireplace"), (107, "Coat Rack"),
            (108, "Menu Board"), (110, "Bar Stools"), (111, "Wine Rack"),
            (116, "Ceiling Fan"), (118, "Wall Paintings"), (119, "Potted Palm"),
            (120, "Aquarium"), (121, "Table Candles"), (122, "Sideboard"),
            (123, "Cake Display"), (124, "Tea Trolley"), (125, "Window Seats"),
            (126, "Corner Sofa"), (127, "Patterned Rug"), (128, "Cash Register"),
            (129, "Music Box"), (130, "Booth Seats"), (131, "Wall Clock"),
            (132, "Mirror Wall"), (133, "Napkin Station"), (134, "Water Fountain"),
            (135, "Dessert Bar"), (136, "Umbrella Stand"), (137, "String Lights"),
            (138, "Stained Glass Window"), (139, "Photo Wall"), (140, "Chalkboard Art"),
            (141, "Velvet Rope"), (142, "Welcome Sign"), (109, "Grand Chandelier"),
        ],
        "grand": {113, 109, 106, 120, 126, 135},
    },
    {
        "room": 2,
        "name": "Kitchen",
        "pieces": [(200 + i, name) for i, name in enumerate([
            "Kitchen Door", "Prep Table", "Deep Sink", "Dish Rack", "Pot Rack",
            "Spice Shelf", "Knife Block", "Range Hood", "Pantry", "Bread Bin",
            "Cutting Boards", "Herb Window", "Tile Floor", "Pasta Drying Rack",
            "Copper Pans", "Cookbook Shelf", "Kitchen Clock", "Order Bell",
            "Plate Warmer", "Chef's Hat Hooks", "Apron Pegs", "Fruit Baskets",
            "Mixing Station", "Ice Machine", "Dishwasher", "Kitchen Lamps",
            "Recipe Wall", "Tea Station", "Jam Shelf", "Cheese Cellar",
            "Pizza Oven", "Noodle Station", "Griddle Plate", "Sauce Bar",
            "Baking Corner", "Cooling Racks", "Storage Crates", "Kitchen Radio",
            "Staff Table", "Window Blinds", "Walk-in Larder", "Head Chef's Desk",
        ], start=1)],
        "grand": {208, 221, 231, 242},
    },
    {
        "room": 3,
        "name": "Garden Terrace",
        "pieces": [(301 + i, name) for i, name in enumerate([
            "Garden Gate", "Stone Path", "Picnic Tables", "Parasols", "Flower Beds",
            "Hedge Maze", "Fountain", "Bird Bath", "Lanterns", "Pergola",
            "Swing Bench", "Herb Garden", "Vegetable Patch", "Greenhouse Door",
            "Garden Gnomes", "Deck Chairs", "Outdoor Bar", "Barbecue Corner",
            "Ice Cream Stand", "Hammock", "Wind Chimes", "Fairy Lights",
            "Rose Arch", "Lily Pond", "Stepping Stones", "Garden Shed",
            "Lemon Trees", "Wooden Fence", "Flower Cart", "Sun Loungers",
            "Fire Pit", "Outdoor Stage", "Kids' Corner", "Bicycle Rack",
            "Garden Mailbox", "Garden Clock", "Sandpit", "Kite Display",
            "Treehouse", "Tea Pavilion", "Butterfly Garden", "Terrace Sign",
        ], start=1)],
        "grand": {307, 310, 318, 332, 343},
    },
    {
        "room": 4,
        "name": "Rooftop Lounge",
        "pieces": [(400 + i, name) for i, name in enumerate([
            "Rooftop Stairs", "Skyline Railing", "Lounge Sofas", "Cocktail Bar",
            "Star Telescope", "Glass Tables", "Cushion Nook", "Rooftop Garden",
            "Cabana", "Hot Tub", "Sunset Bench", "Pizza Terrace", "Lounge Lamps",
            "Sky Lanterns", "DJ Booth", "Dance Floor", "Lemonade Fountain",
            "Chef's Table", "Dessert Cart", "Cheese Trolley", "Cellar Door",
            "Reading Corner", "Piano Bar", "Rooftop Pool", "Palm Planters",
            "Patio Heaters", "Hanging Chairs", "Bamboo Screens", "Fire Table",
            "Sky Deck", "Observation Deck", "Lounge Rug", "Velvet Booths",
            "Golden Arch", "Firework Stand", "Star Ceiling", "Panorama Windows",
            "VIP Lounge", "Grand Piano", "Rooftop Sign", "Moonlight Stage",
            "Celebration Hall",
        ], start=1)],
        "grand": {404, 416, 424, 439, 442},
    },
]

# The dice event's own riverside restaurant: three pieces per zone.
EVENT_PIECES = [(1100 + i, name) for i, name in enumerate([
    "Festival Tent", "Lantern Bridge", "Boat Café",
    "Riverside Benches", "Food Stall", "Paper Lanterns",
    "Street Piano", "Candy Kiosk", "Lemonade Stand",
    "Carousel", "Balloon Arch", "Festival Stage",
    "Riverside Pier", "Fireworks Barge", "Festival Tower",
], start=1)]

TASK_TITLES = [
    "Clear space for the {n}",
    "Order the {n}",
    "Set up the {n}",
    "Polish the {n}",
    "Add finishing touches to the {n}",
]

DAY_NAMES = [
    "Grand Reopening", "First Guests", "Busy Breakfast", "Sunny Lunch", "Family Dinner",
    "Tea Party", "Pasta Night", "Bake Sale", "Coffee Morning", "Jazz Evening",
    "Birthday Bash", "Chef's Special", "Garden Brunch", "Rainy Day Treats",
    "Food Critic Visit", "Holiday Feast", "Midnight Snacks", "Picnic Day",
    "Cheese Festival", "Dessert Week", "Harvest Supper", "Summer Terrace",
    "Barbecue Party", "Ice Cream Social", "Sunset Dinner", "Lantern Night",
    "Rooftop Launch", "Starlight Supper", "Cocktail Hour", "Dance Night",
    "Gala Dinner", "Wedding Banquet", "Anniversary", "Festival of Flavours",
    "Grand Finale", "Happily Ever After",
]

DAILY_MISSIONS = [
    # id, name, count, reward key, reward value
    (1, "Say hello to the restaurant", 1, "Coin", 10),
    (2, "Claim the free daily gift", 1, "Gem", 2),
    (3, "Tap generators", 50, "Energy", 10),
    (4, "Merge items", 40, "Coin", 20),
    (5, "Serve orders", 5, "Gem", 3),
    (6, "Buy energy with gems", 1, "Coin", 15),
    (7, "Free bubbled items", 2, "Gem", 2),
    (8, "Use time skips", 2, "Energy", 15),
    (9, "Buy a furniture style", 1, "Gem", 5),
    (10, "Buy an item in the shop", 1, "Coin", 20),
]

ACHIEVEMENTS = [
    # id, count, event points, name (a format with the count)
    (1, 50, 10, "Tap generators {0} times"),
    (2, 150, 25, "Tap generators {0} times"),
    (3, 3, 10, "Use {0} time skips"),
    (4, 8, 25, "Use {0} time skips"),
    (5, 500, 10, "Earn {0} coins"),
    (6, 2000, 25, "Earn {0} coins"),
    (7, 30, 10, "Spend {0} gems"),
    (8, 100, 25, "Spend {0} gems"),
]

# Rewarded-ad placements that get a quota and a cooldown of their own.
AD_PLACEMENTS = [
    # name, daily quota, cooldown seconds
    ("Ad_Gem", 3, 1800),
    ("Ad_Relax", 10, 60),
    ("Ad_FreeGift", 20, 30),
    ("remove_interstitial", 2, 3600),
    ("Ad_ItemRecharge", 5, 300),
    ("Ad_Bubble", 5, 120),
    ("Ad_Luckygift_Bubble", 5, 120),
    ("Ad_Luckygift_Map", 5, 300),
    ("MilestoneX2", 3, 60),
    ("LevelUpx2", 10, 30),
    ("Ads_more_inventory", 5, 60),
    ("Ad_EnergyItem", 4, 900),
    ("Ad_ShopRefresh", 3, 600),
    ("Ad_ShopBox", 1, 60),
    ("Ad_EnergyChest", 1, 60),
    ("Ad_EnergyChest_2_22", 1, 60),
]
