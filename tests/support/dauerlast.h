#pragma once

// A busy machine for as long as the object lives: one thread per core
// spinning, so that what a test starts meanwhile runs late.

#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

class Dauerlast
{
public:
    explicit Dauerlast(bool an)
    {
        if (!an)
            return;
        const int kerne = std::max(1, QThread::idealThreadCount());
        for (int i = 0; i < kerne; ++i) {
            m_faeden.emplace_back([this] {
                while (!m_ende.load(std::memory_order_relaxed)) {
                }
            });
        }
    }
    ~Dauerlast()
    {
        m_ende.store(true);
        for (std::thread& faden : m_faeden)
            faden.join();
    }
    Dauerlast(const Dauerlast&) = delete;
    Dauerlast& operator=(const Dauerlast&) = delete;

private:
    std::atomic_bool m_ende{false};
    std::vector<std::thread> m_faeden;
};
