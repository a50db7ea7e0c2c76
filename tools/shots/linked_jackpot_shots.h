#pragma once
#include <QImage>
#include <functional>

#include "app/form_main_game.h"
#include "platform/virtual_host.h"

namespace tresmont {

// The linked jackpots, switched on through the test seam: the meters panel with amounts
// on its meters and the lamp lit, an announcement scrolling along the reels, and the
// jackpot board dealt, covered, partly peeled back and counting down, then won. The
// service is left as the program has it afterwards (nothing shown, nothing played).
bool ShootLinkedJackpots(TFormMainGame& game, VirtualHost& host,
                         const std::function<void(const QImage&, const char*)>& save);

}  // namespace tresmont
