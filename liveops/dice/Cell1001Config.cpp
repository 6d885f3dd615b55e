/*
 * Reads the dice board's cells from JSON, taken from Firebase when its controller exists and from
 * the local asset otherwise, and answers a text that fails the check or the parse with a blank
 * board.
 */
#include "liveops/dice/Cell1001Config.h"

#include "core/FirebaseServiceController.h"
#include "core/JsonRecord.h"
#include "core/RemoteConfigChecks.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"

void ReadRecord(const nlohmann::json& j, Cell1001Config& r) {
    json_record::Member(j, "Step", r.Step);
    json_record::Member(j, "Type", r.Type);
    json_record::Member(j, "Amount", r.Amount);
    json_record::Member(j, "Ratio", r.Ratio);
}

namespace board1001 {

std::vector<Cell1001Config> Load() {
    std::string text;
    if (FirebaseServiceController* firebase = FirebaseServiceController::Instance()) {
        text = firebase->GetBoard1001Config();
    } else {
        text = engine::Assets().LoadText("config/Liveops/board_1001_config").value_or("");
    }
    std::string problem = CheckRemotePayload("board_1001_config", text);
    std::string error;
    auto board = json_record::Parse<std::vector<Cell1001Config>>(text, error);
    // Either failure drops the whole list, so no part of a bad board is kept; the blank cells
    // number Step 0 to 23 and keep Type 0, which gives nothing.
    if (!problem.empty() || !board) {
        engine::log::Error("board_1001_config cannot be played (" + problem + ")");
        std::vector<Cell1001Config> empty(kCells);
        for (int i = 0; i < kCells; ++i) empty[i].Step = i;
        return empty;
    }
    return *board;
}

}  // namespace board1001
