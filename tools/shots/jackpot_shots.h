#pragma once
#include <QImage>
#include <functional>

#include "app/form_main_game.h"
#include "platform/virtual_host.h"

namespace tresmont {

// The jackpot round as the player sees it: the dials turning under the prize boxes
// (one already stopped), then a round steered to a win with its won panel. `save`
// writes a picture; false when a picture could not be taken.
bool ShootJackpotRound(TFormMainGame& game, VirtualHost& host,
                       const std::function<void(const QImage&, const char*)>& save);

}  // namespace tresmont
