#include "GameCommands.h"

#include "Script.h"
#include "board/GamePlayController.h"
#include "board/IHolder.h"
#include "core/DeveloperTools.h"
#include "core/ui/MessagePanel.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "liveops/LiveopsController.h"
#include "liveops/dice/Event1001Controller.h"
#include "online/APIController.h"

namespace app {
namespace {
constexpr int kMaxMessageWords = 100;
constexpr double kCellDragSeconds = 0.25;
// The drop target of drag-cell that stands for the board's inventory button.
constexpr const char* kInventoryTarget = "inventory";

// A cell written as "X_Y" (two whole numbers).
bool ParseCell(const std::string& text, Point& cell) {
    const size_t split = text.find('_');
    long x, y;
    if (split == std::string::npos || !ParseLong(text.substr(0, split), x) ||
        !ParseLong(text.substr(split + 1), y)) {
        return false;
    }
    cell = Point(static_cast<int>(x), static_cast<int>(y));
    return true;
}

bool ValidateCells(const std::vector<std::string>& args, std::string& error) {
    Point cell;
    for (size_t i = 0; i < args.size(); ++i) {
        bool seconds = i == 2;
        double d;
        if (i == 1 && args[i] == kInventoryTarget) continue;
        if (seconds ? (ParseDouble(args[i], d) && d >= 0) : ParseCell(args[i], cell)) continue;
        error = "'" + args[i] + (seconds ? "' is not a number of seconds" : "' is not a cell X_Y");
        return false;
    }
    return true;
}

// The screen point of a cell of the board shown.
bool CellOnScreen(const std::string& text, engine::Vec2& screen, std::string& error) {
    GamePlayController* board = GamePlayController::Instance();
    if (!board) {
        error = "no board is shown";
        return false;
    }
    Point point;
    ParseCell(text, point);
    IHolder* cell = board->GetItemHolder(point);
    if (!cell) {
        error = "cell " + text + " is not on the board";
        return false;
    }
    screen = engine::WorldToScreenPoint(cell->GetTransform().gameObject(), cell->GetPosition());
    return true;
}

// The screen point of a cell, or of the inventory button.
bool DropTargetOnScreen(const std::string& text, engine::Vec2& screen, std::string& error) {
    if (text != kInventoryTarget) return CellOnScreen(text, screen, error);
    GamePlayController* board = GamePlayController::Instance();
    engine::GameObject* button = board ? board->BtnInventory.Get() : nullptr;
    if (!button || !button->activeInHierarchy()) {
        error = "no inventory button is shown";
        return false;
    }
    screen = engine::WorldToScreenPoint(*button, button->transform().Position());
    return true;
}

bool OnOrOff(const std::vector<std::string>& args, std::string& error) {
    if (args[0] == "on" || args[0] == "off") return true;
    error = "expected on or off, not '" + args[0] + "'";
    return false;
}

}  // namespace

void RegisterGameCommands() {
    ScriptCommands& commands = ScriptCommands::Instance();
    commands.Add("open-message-panel",
                 {1, kMaxMessageWords, nullptr, [](ScriptContext&, auto& words, std::string&) {
                      std::string message;
                      for (const std::string& word : words)
                          message += (message.empty() ? "" : " ") + word;
                      MessagePanel::Spawn(message);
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
             if (!CellOnScreen(args[0], from, error) || !DropTargetOnScreen(args[1], to, error)) {
                 return false;
             }
             double seconds = kCellDragSeconds;
             if (args.size() > 2) ParseDouble(args[2], seconds);
             context.Drag(from, to, seconds);
             return true;
         }});
    commands.Add("enter-dice-event", {0, 0, nullptr, [](ScriptContext&, auto&, std::string& error) {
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
    if (DeveloperTools::kBuilt) {
        // Stands in for the backend's answer that places the installation in
        // its tester environment.
        commands.Add("tester", {1, 1, OnOrOff, [](ScriptContext&, auto& args, std::string& error) {
                                    APIController* api = APIController::Instance();
                                    if (!api) {
                                        error = "the backend facade is not running";
                                        return false;
                                    }
                                    api->isTester = args[0] == "on";
                                    return true;
                                }});
    }
}

}  // namespace app
