// Font configuration loaded ahead of need. Reading the system's font
// configuration is the longest step before the first frame and needs nothing
// from the display, so the program starts it on a thread of its own while
// the display connection is set up, and waits for it before the first window
// uses a font. Fontconfig keeps one configuration per process; a caller that
// arrives before the thread is done would only load its own copy.
#pragma once

#include <thread>

namespace platform {

class ChargementPolices {
public:
    ChargementPolices();
    ~ChargementPolices();
    ChargementPolices(const ChargementPolices&) = delete;
    ChargementPolices& operator=(const ChargementPolices&) = delete;

    // Returns once the configuration is loaded; later calls return at once.
    void Attendre();

private:
    std::thread fil_;
};

} // namespace platform
