#include "assets/asset_resources.h"

#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE has to be used outside any namespace.
static void RegisterTresmontArt() { Q_INIT_RESOURCE(tresmont_art); }

namespace tresmont {

void InitAssetResources() {
    static std::once_flag once;
    std::call_once(once, RegisterTresmontArt);
}

}  // namespace tresmont
