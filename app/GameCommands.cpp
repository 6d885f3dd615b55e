/*
 * Registers the script commands that play the game: tapping and dragging on the board, opening
 * panels, and reporting or ending tutorials. Each entry gives the least and greatest number of
 * words, an optional check of the words, and the action. The checks look at the words alone, while
 * the actions look up the running controllers and objects and fail with an error if these are
 * absent. Board commands turn a cell or item into a screen point first and then hand it to the
 * script context as a tap or drag. The actions parse their words again without testing the result,
 * so each relies on the check registered beside it.
 */
#include "GameCommands.h"

#include "AdsCommand.h"
#include "Script.h"
#include "ShopCommand.h"
#include "SignInCommand.h"
#include "StoreCommand.h"
#include "backend_client/analytics/ZTRAnalytics.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "board/GamePlayController.h"
#include "board/IHolder.h"
#include "board/IngameItemData.h"
#include "core/DeveloperTools.h"
#include "core/ui/MessagePanel.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "liveops/LiveopsController.h"
#include "liveops/collect/GameplayCollectController.h"
#include "liveops/dice/DiceController.h"
#include "liveops/dice/Event1001Controller.h"
#include "online/APIController.h"
#include "online/MailBoxPanel.h"
#include "online/OnlinePanels.h"
#include "restaurant/tutorial/TutorialTemplates.h"

namespace app {
namespace {
constexpr int kMaxMessageWords = 100;
constexpr double kCellDragSeconds = 0.25;
// The drop target of drag-cell that stands for the board's inventory button.
constexpr const char* kInventoryTarget = "inventory";
// queue-events: the most events one command may queue.
constexpr long kMostQueuedEvents = 1000000;

// A cell written as "X_Y" (two whole numbers).
bool ParseCell(const std::string& text, Point& cell) {
    // The test for a missing `_` must come first: npos + 1 wraps to 0, so `5` would otherwise be
    // read as both halves and become cell 5_5. Only the form is checked here; whether the board
    // has such a cell is found out in CellOnScreen.
    const size_t split = text.find('_');
    long x, y;
    if (split == std::string::npos || !ParseLong(text.substr(0, split), x) ||
        !ParseLong(text.substr(split + 1), y)) {
        return false;
    }
    cell = Point(static_cast<int>(x), static_cast<int>(y));
    return true;
}

// Dice faces, each a whole number 1..6.
bool ValidateFaces(const std::vector<std::string>& args, std::string& error) {
    // Takes one face or two alike, since the number of words is limited where the command is
    // registered.
    for (const std::string& arg : args) {
        long face;
        if (!ParseLong(arg, face) || face < 1 || face > 6) {
            error = "a dice face must be 1..6: " + arg;
            return false;
        }
    }
    return true;
}

// Serves both tap-cell and drag-cell, as the meaning of a word depends on its position: the first
// is a cell, the second a cell or the inventory, the third a duration of zero or more. For
// `drag-cell 1_2 inventory 0.5` the three words take three different paths through the loop.
bool ValidateCells(const std::vector<std::string>& args, std::string& error) {
    Point cell;
    for (size_t i = 0; i < args.size(); ++i) {
        bool seconds = i == 2;
        double d;
        // The inventory is accepted only as the second word, so a drag cannot start there and
        // tap-cell cannot name it.
        if (i == 1 && args[i] == kInventoryTarget) continue;
        if (seconds ? (ParseDouble(args[i], d) && d >= 0) : ParseCell(args[i], cell)) continue;
        error = "'" + args[i] + (seconds ? "' is not a number of seconds" : "' is not a cell X_Y");
        return false;
    }
    return true;
}

// The board shown: the collect board while it is open over the main board.
BoardController* ShownBoard(std::string& error) {
    // The collect board must be asked first: when both boards exist, the main one would otherwise
    // receive the taps meant for the board lying over it.
    BoardController* board = Tarnvale::Liveops::Collect::GameplayCollectController::instance();
    if (!board) board = GamePlayController::Instance();
    if (!board) error = "no board is shown";
    return board;
}

// The screen point of a cell of the board shown.
bool CellOnScreen(const std::string& text, engine::Vec2& screen, std::string& error) {
    BoardController* board = ShownBoard(error);
    if (!board) return false;
    Point point;
    // The result is not tested because ValidateCells has already accepted this text; a new caller
    // must check it too.
    ParseCell(text, point);
    IHolder* cell = board->GetItemHolder(point);
    if (!cell) {
        error = "cell " + text + " is not on the board";
        return false;
    }
    // Worked out when the command runs, so it follows the cell's current position.
    screen = engine::WorldToScreenPoint(cell->GetTransform().gameObject(), cell->GetPosition());
    return true;
}

// The screen points of the first `count` plain items of id `item` on the
// board shown, in the board's cell order.
bool PlainItemsOnScreen(const std::string& item, size_t count, std::vector<engine::Vec2>& points,
                        std::string& error) {
    BoardController* board = ShownBoard(error);
    if (!board) return false;
    points.clear();
    for (IHolder* cell : board->GetItemHoldersContainItem(item)) {
        if (points.size() == count) break;
        // Items with any other status are passed over and do not count towards `count`.
        if (cell->GetChildIngameItemData()->ITEM_STATUS != ITEM_STATUS::NONE) continue;
        points.push_back(
            engine::WorldToScreenPoint(cell->GetTransform().gameObject(), cell->GetPosition()));
    }
    // The loop stops early only when enough points are found, so the number reported here is the
    // full count. With one plain item and one of another status, merge-item reports 1 plain, not
    // 2.
    if (points.size() < count) {
        error = engine::Cat("the board holds ", points.size(), " plain ", item, ", not ", count);
        return false;
    }
    return true;
}

// The screen point of a cell, or of the inventory button.
bool DropTargetOnScreen(const std::string& text, engine::Vec2& screen, std::string& error) {
    if (text != kInventoryTarget) return CellOnScreen(text, screen, error);
    // The button belongs to the main board's controller, so that controller is asked directly and
    // not through ShownBoard. A button that is inactive, itself or through a parent, counts as not
    // shown.
    GamePlayController* board = GamePlayController::Instance();
    engine::GameObject* button = board ? board->BtnInventory.Get() : nullptr;
    if (!button || !button->activeInHierarchy()) {
        error = "no inventory button is shown";
        return false;
    }
    screen = engine::WorldToScreenPoint(*button, button->transform().Position());
    return true;
}

// Reads args[0] unchecked, so the command must require at least one word. The upper limit matters
// because the action queues all its events in a single call.
bool ValidateEventCount(const std::vector<std::string>& args, std::string& error) {
    long count = 0;
    if (!ParseLong(args[0], count) || count < 1 || count > kMostQueuedEvents) {
        error = "'" + args[0] + "' is not a count of events from 1 to " +
                std::to_string(kMostQueuedEvents);
        return false;
    }
    if (args.size() > 1 && args[1].empty()) {
        error = "the event name is empty";
        return false;
    }
    return true;
}

// The active object of that name, or an error naming it.
engine::GameObject* NamedObject(const std::string& name, std::string& error) {
    engine::GameObject* object = engine::App().world().FindActiveObject(name);
    if (!object) error = "no active object named '" + name + "'";
    return object;
}

// tap-near NAME DX DY: the offsets are numbers.
bool ValidateOffsets(const std::vector<std::string>& args, std::string& error) {
    // Starts at 1 because the first word is the object's name.
    for (size_t i = 1; i < args.size(); ++i) {
        double d;
        if (ParseDouble(args[i], d)) continue;
        error = "'" + args[i] + "' is not a number";
        return false;
    }
    return true;
}

// The action only compares with `on` and takes anything else as off, so a misspelt word has to be
// stopped here.
bool OnOrOff(const std::vector<std::string>& args, std::string& error) {
    if (args[0] == "on" || args[0] == "off") return true;
    error = "expected on or off, not '" + args[0] + "'";
    return false;
}

// Must name the same panels as OpenLiveopsPanel. The last branch there takes any name left over as
// `achievement`, so a name added only here would open the wrong panel.
bool IsLiveopsPanel(const std::string& name) {
    return name == "event-popups" || name == "event-end" || name == "ranking" || name == "rush" ||
           name == "ranking-end" || name == "collect" || name == "collect-intro" ||
           name == "achievement";
}

// The live-ops panels as the menu screen's buttons open them.
bool OpenLiveopsPanel(const std::string& name, std::string& error) {
    LiveopsController* hub = LiveopsController::Instance();
    if (!hub) {
        error = "the live-ops hub is not running";
        return false;
    }
    if (name == "event-popups") {
        hub->ShowEventPopups(0);
    } else if (name == "event-end") {
        hub->ShowEventEndPopups();
    } else if (name == "ranking") {
        // Only a note for the log: the button's handler is called in any case, as a click would
        // do, and the command succeeds.
        if (!hub->IsInLBEvent && !hub->IsPreLeaderboard()) {
            engine::log::Info("open-panel ranking: nothing to show");
        }
        hub->OnClickEventLBBtn();
    } else if (name == "rush") {
        // The note is left out in two cases: the rush is running and has not ended, or its
        // preliminary phase is on.
        if (!(hub->IsInRushEvent && !hub->IsEndRush()) && !hub->IsPreRush()) {
            engine::log::Info("open-panel rush: nothing to show");
        }
        hub->OnClickEventRushBtn();
    } else if (name == "ranking-end") {
        // This branch makes no other call, so any showing of the popup is left to this one; do not
        // drop it as a mere query. A false result is logged and is no script error.
        if (!hub->CanShowEndLeaderboard(nullptr)) {
            engine::log::Info("open-panel ranking-end: no finished ranking to show");
        }
    } else if (name == "collect") {
        hub->OnClickEventCollectBtn();
    } else if (name == "collect-intro") {
        hub->OnClickEventCollectBtnIntro();
    } else {
        hub->OnClickEventAchievementBtn();
    }
    return true;
}

}  // namespace

// Adds to the one shared registry, so it must run before a script that uses these commands is
// checked or run.
void RegisterGameCommands() {
    ScriptCommands& commands = ScriptCommands::Instance();
    commands.Add("open-message-panel",
                 {1, kMaxMessageWords, nullptr, [](ScriptContext&, auto& words, std::string&) {
                      std::string message;
                      // The script line arrives split into words, so they are joined again with
                      // single spaces; wider spacing in the script is not kept.
                      for (const std::string& word : words)
                          message += (message.empty() ? "" : " ") + word;
                      MessagePanel::Spawn(message);
                      return true;
                  }});
    commands.Add("open-mail-box", {0, 0, nullptr, [](ScriptContext&, auto&, std::string&) {
                                       MailBoxPanel::OpenMailBox();
                                       return true;
                                   }});
    commands.Add("tap-cell",
                 {1, 1, ValidateCells, [](ScriptContext& context, auto& args, std::string& error) {
                      engine::Vec2 at;
                      if (!CellOnScreen(args[0], at, error)) return false;
                      context.Tap(at);
                      return true;
                  }});
    commands.Add(
        "drag-cell",
        {2, 3, ValidateCells, [](ScriptContext& context, auto& args, std::string& error) {
             engine::Vec2 from, to;
             // Both ends are resolved before anything is sent, so a bad target never leaves a drag
             // half done. If the first fails, the second is not looked up and the error is about
             // the first.
             if (!CellOnScreen(args[0], from, error) || !DropTargetOnScreen(args[1], to, error)) {
                 return false;
             }
             double seconds = kCellDragSeconds;
             // Without a third word the default of 0.25 seconds stands.
             if (args.size() > 2) ParseDouble(args[2], seconds);
             context.Drag(from, to, seconds);
             return true;
         }});
    // Taps a plain item of the id, or drags one onto another, wherever they lie.
    commands.Add("tap-item",
                 {1, 1, nullptr, [](ScriptContext& context, auto& args, std::string& error) {
                      std::vector<engine::Vec2> at;
                      if (!PlainItemsOnScreen(args[0], 1, at, error)) return false;
                      context.Tap(at[0]);
                      return true;
                  }});
    commands.Add("merge-item",
                 {1, 1, nullptr, [](ScriptContext& context, auto& args, std::string& error) {
                      std::vector<engine::Vec2> at;
                      if (!PlainItemsOnScreen(args[0], 2, at, error)) return false;
                      // The second item found is dragged onto the first, so the drop lands on the
                      // cell that comes first in the board's order.
                      context.Drag(at[1], at[0], kCellDragSeconds);
                      return true;
                  }});
    commands.Add("tutorial-state", {0, 0, nullptr, [](ScriptContext&, auto&, std::string&) {
                                        std::string line = engine::Cat("tutorial-state timescale ",
                                                                       engine::Time::timeScale());
                                        // Each tutorial adds exactly three fields, with `-` for an
                                        // empty kind so that the fields stay aligned. At time
                                        // scale 0, key `intro` at step 2 without a kind gives
                                        // `tutorial-state timescale 0 intro 2 -`.
                                        for (const auto& t : TutorialTemplates::LiveTutorials()) {
                                            line += engine::Cat(" ", t.key, " ", t.step, " ",
                                                                t.kind.empty() ? "-" : t.kind);
                                        }
                                        engine::log::Info(line);
                                        return true;
                                    }});
    commands.Add("tutorial-end", {0, 0, nullptr, [](ScriptContext& context, auto&, std::string&) {
                                      const int ended = TutorialTemplates::EndAll();
                                      // Without this frame the next command could still meet the
                                      // ended tutorials.
                                      context.RunFrames(1);  // the tutorials go at the frame's end
                                      engine::log::Info(engine::Cat("tutorial-end ", ended));
                                      return true;
                                  }});
    commands.Add("where",
                 {1, 1, nullptr, [](ScriptContext&, auto& args, std::string& error) {
                      engine::GameObject* object = NamedObject(args[0], error);
                      if (!object) return false;
                      // This is the position before conversion to the screen, in the same units as
                      // the offsets of tap-near, so logged values can be used to work out those
                      // offsets.
                      const engine::Vec2 at = object->transform().Position();
                      engine::log::Info(engine::Cat("where ", args[0], " ", at.x, " ", at.y));
                      return true;
                  }});
    commands.Add("tap-near", {3, 3, ValidateOffsets,
                              [](ScriptContext& context, auto& args, std::string& error) {
                                  engine::GameObject* object = NamedObject(args[0], error);
                                  if (!object) return false;
                                  double dx, dy;
                                  ParseDouble(args[1], dx);
                                  ParseDouble(args[2], dy);
                                  // The offset is added before the conversion to screen
                                  // coordinates. With the object at (100, 50), `tap-near NAME 10
                                  // -5` aims at (110, 45), and that point is then converted.
                                  const engine::Vec2 at = object->transform().Position() +
                                                          engine::Vec2{float(dx), float(dy)};
                                  context.Tap(engine::WorldToScreenPoint(*object, at));
                                  return true;
                              }});
    commands.Add("enter-dice-event", {0, 0, nullptr, [](ScriptContext&, auto&, std::string& error) {
                                          // The hub's own button handler is called, so the event
                                          // is entered by the same path as from its button.
                                          LiveopsController* hub = LiveopsController::Instance();
                                          if (!hub) {
                                              error = "the live-ops hub is not running";
                                              return false;
                                          }
                                          hub->OnClickEvent1001Btn();
                                          return true;
                                      }});
    commands.Add("dice-state", {0, 0, nullptr, [](ScriptContext&, auto&, std::string& error) {
                                    Event1001Controller* play = Event1001Controller::Instance();
                                    if (!play) {
                                        error = "the dice event is not shown";
                                        return false;
                                    }
                                    engine::log::Info(play->StateLine());
                                    return true;
                                }});
    // The live-ops popups as the menu screen opens them, or a pack's panel.
    commands.Add(
        "open-panel",
        {1, 2,
         [](auto& args, std::string& error) {
             // `pack` and the shop panels come first because they have checks of their own and may
             // take a second word. Every other panel must stand alone: `open-panel ranking now`
             // fails on its length and gets the list of names.
             if (args[0] == "pack") return ValidatePackPanel(args, error);
             if (IsShopPanel(args[0])) return ValidateShopPanel(args, error);
             if (args.size() == 1 &&
                 (IsOfferPanel(args[0]) || IsLiveopsPanel(args[0]) || IsOnlinePanel(args[0])))
                 return true;
             // This list is written by hand, so a panel added to one of the tests above must be
             // added here as well.
             error =
                 "open-panel knows event-popups, event-end, ranking, rush, ranking-end, collect, "
                 "collect-intro, achievement, "
                 "free-gift, daily-pack, offer, inventory-pack, settings, languages, rate-us, "
                 "feedback, gift-code, profile, login, logout, delete-account, "
                 "notification-permission, shop [TAB], relax-corner, "
                 "remove-ads, remove-ads-popup, remove-ads-timer, before-ads and pack "
                 "PRODUCT_ID, not "
                 "'" +
                 args[0] + "'";
             return false;
         },
         [](ScriptContext&, auto& args, std::string& error) {
             // Asks in the same order as the check, so that a name reaches the family that
             // accepted it.
             if (args[0] == "pack") return OpenPackPanel(args[1], error);
             if (IsShopPanel(args[0])) return OpenShopPanel(args, error);
             if (IsOfferPanel(args[0])) return OpenOfferPanel(args[0], error);
             // A false result is read as a name of another family and not as a failure, which is
             // why the live-ops panels come last and report their own errors.
             if (OpenOnlinePanel(args[0])) return true;
             return OpenLiveopsPanel(args[0], error);
         }});
    RegisterAdsCommand(commands);
    RegisterStoreCommands(commands);
    RegisterSignInCommand(commands);
    // An ordinary `if`, so the body has to compile in every build. Where kBuilt is false, the
    // commands below are not registered at all.
    if (DeveloperTools::kBuilt) {
        // Throws the event's dice showing the given faces; the pawn stays put.
        commands.Add("dice-throw",
                     {1, 2, ValidateFaces, [](ScriptContext&, auto& args, std::string& error) {
                          Event1001Controller* play = Event1001Controller::Instance();
                          // The event can be present without its tray, so both are tested before
                          // the tray is used.
                          if (!play || !play->diceTray) {
                              error = "the dice event is not shown";
                              return false;
                          }
                          DiceController& dice = *play->diceTray;
                          // Halfway between the limits, so the throw stays in range if they are
                          // changed: limits of 4 and 8 give 6.
                          const float force = (dice.MinForce + dice.MaxForce) / 2;
                          // std::stoi throws on text that is not a number; ValidateFaces has
                          // already limited both words to whole numbers from 1 to 6.
                          const int face = std::stoi(args[0]);
                          if (args.size() == 1) {
                              dice.Roll(face, force, nullptr);
                          } else {
                              dice.Roll(face, std::stoi(args[1]), force, nullptr);
                          }
                          return true;
                      }});
        // Stands in for the backend's answer that places the installation in
        // its tester environment.
        commands.Add("tester", {1, 1, OnOrOff, [](ScriptContext&, auto& args, std::string& error) {
                                    APIController* api = APIController::Instance();
                                    if (!api) {
                                        error = "the backend facade is not running";
                                        return false;
                                    }
                                    // Sets the flag directly, without a request to the backend,
                                    // and can be switched back with `off`.
                                    api->isTester = args[0] == "on";
                                    return true;
                                }});
        // COUNT backend events NAME with "n" = 1..COUNT, for trying the sender.
        commands.Add("queue-events",
                     {1, 2, ValidateEventCount, [](ScriptContext&, auto& args, std::string&) {
                          long count = 0;
                          ParseLong(args[0], count);
                          const std::string name = args.size() > 1 ? args[1] : "script_event";
                          // Both ends are included: a count of 3 logs events with n = 1, 2 and 3,
                          // so a gap or a repeat in the numbers shows up at the receiving end.
                          for (long n = 1; n <= count; ++n) {
                              ZTR::ZTRAnalytics::LogEvent(name, {ZTR::Parameter("n", int64_t{n})});
                          }
                          return true;
                      }});
    }
}

}  // namespace app
