#pragma once

// The overlays of an item view, by slot (the index into its overlay
// component's list).
enum class ITEM_EFFECT {
    effChestCanDrop = 0,  // a producer other than a generator or consumable holds charges
    effCanMerge = 1,      // the dragged item is over a merge partner
    effSpawn = 2,         // sparkle after a new item arrived in its cell
    effCanDropSub = 3,    // secondary charges are ready
    effCanDrop = 4,       // drops are ready
    effUseTimeSkip = 5,   // a time skip reached the item
    effItemType4 = 6,     // blue highlight of the ids the resource tables list
    goTapMe = 7,          // tap hint on a producer with charges (early levels)
    goOpenMe = 8,         // open hint on a locked chest
    goFull = 9,           // a producer cannot drop: the board is full
    goRecharging = 10,    // an empty producer was tapped
    goSelected = 11,      // selection frame
    goCanOpen = 12,       // a locked chest can start its unlock
    goTask = 13,          // a current main order needs the item
    goMax = 14,           // the top of its chain
    goDailyTask = 15,     // a current daily order needs the item
    goImgEffect = 16,     // status picture (bubble, cobweb, carton)
    goTaskCanDone = 17,   // an order that can be finished now needs the item
};

inline constexpr int kItemEffectCount = 18;
