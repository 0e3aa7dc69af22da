// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thread>

namespace platform {

// Has fontconfig read its configuration and map its font caches on a thread of its own,
// while the main thread connects to the display and builds the window. Done where Qt
// first needs a font, that reading is about a sixth of the start-up, all of it spent
// waiting on the main thread. Construct it before the application object; it waits for
// its thread when it goes.
class FontPreload
{
public:
    FontPreload();
    ~FontPreload();

    FontPreload(const FontPreload &) = delete;
    FontPreload &operator=(const FontPreload &) = delete;

private:
    std::thread m_thread;
};

} // namespace platform
