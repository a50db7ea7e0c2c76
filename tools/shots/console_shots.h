#pragma once
#include <QImage>
#include <functional>

#include "app/form_main_game.h"

namespace tresmont {

// The side options panel slid in over the game, and the console on each of its pages,
// after a few hundred games and roulettes so the charts have something to show.
void TakeConsoleShots(TFormMainGame& game, const std::function<void(const QImage&, const char*)>& save);

}  // namespace tresmont
