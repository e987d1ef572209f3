/*
 * Runs FcInit on its own thread, joined before destruction because destroying a joinable
 * std::thread terminates the program.
 */
#include "platform/Polices.h"

#include <fontconfig/fontconfig.h>

namespace platform {

ChargementPolices::ChargementPolices() : fil_([] { FcInit(); }) {}

ChargementPolices::~ChargementPolices()
{
    Attendre();
}

void ChargementPolices::Attendre()
{
    if (fil_.joinable())
        fil_.join();
}

} // namespace platform
