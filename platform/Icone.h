// The program's icon on every window. Decoding its pictures first loads
// Qt's image format plugins, a few milliseconds the first frame would wait
// for, so they are decoded on a thread of their own while the windows are
// built, and the icon is set once they are ready.
#pragma once

#include <QImage>

#include <thread>
#include <vector>

namespace platform {

class ChargementIcone {
public:
    ChargementIcone();
    ~ChargementIcone();
    ChargementIcone(const ChargementIcone&) = delete;
    ChargementIcone& operator=(const ChargementIcone&) = delete;

    // Waits for the pictures and makes them the icon of every window.
    void Poser();

private:
    std::vector<QImage> images_;
    std::thread fil_;
};

} // namespace platform
