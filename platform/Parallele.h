// Work shared out to a few threads: the night's objects, the calendar's
// events. Items are handed out one by one, so uneven items even out.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace platform {

// Threads enough for n items, at most 8 and the machine's cores.
inline unsigned Fils(std::size_t n)
{
    const unsigned coeurs = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    return unsigned(std::clamp<std::size_t>(n, 1, coeurs));
}

// Runs travail(t, k) for each item k of [0, n), the items handed out one
// by one to `fils` threads, the calling one among them, t the thread's
// number (below fils, for what a thread gathers apart); every item done on
// return.
template <class F>
void EnParallele(std::size_t n, unsigned fils, F&& travail)
{
    std::atomic<std::size_t> suivant{0};
    const auto fil = [&](unsigned t) {
        for (std::size_t k; (k = suivant.fetch_add(1)) < n;)
            travail(t, k);
    };
    std::vector<std::jthread> autres;
    for (unsigned t = 1; t < fils; ++t)
        autres.emplace_back(fil, t);
    fil(0);
}

} // namespace platform
