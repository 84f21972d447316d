/*
 * Carries out what the player asks for outside play: two requests log an event and then open an
 * address, and the third empties the store before it quits.
 */
#include "aids/services/application.hpp"

#include "aids/services/events.hpp"
#include "platform/scene/engine.hpp"
#include "platform/services/address.hpp"
#include "platform/services/settings.hpp"
#include "platform/storage/store.hpp"

namespace quendral {

void RateTheApp() {
    LogRateEvent();
    openAddress("market://details?id=" + settings().applicationId);
}

void openSocialPage() {
    OpenedInstagramEvent();
    openAddress(settings().socialPage);
}

void NewGame() {
    store().deleteAll();
    engine().quit();
}

}  // namespace quendral
