#include "app/record_links.h"

#include "console/console_services.h"
#include "records/game_wh.h"
#include "records/high_scores.h"
#include "records/profile_store.h"

namespace tresmont {

void RecordLinks::SaveProfile() {
    if (Profile) Profile->SPP();
}

void RecordLinks::RecordGame() {
    // Before the first bet of a run there is no percentage to record.
    if (const auto p = PayoutPercentage(s_.SessionBet, s_.SessionNet); p && History) History->RecordGame(*p);
}

void RecordLinks::RefreshConsole() {
    if (Console && Console->ConsoleShowing()) Console->RefreshAfterGame();
}

void RecordLinks::CheckHighScore() {
    if (HighScores) HighScores->CHS();
}

}  // namespace tresmont
