// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "FontPreload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace platform {

FontPreload::FontPreload()
{
    // Fontconfig sets up its one configuration once, whichever thread asks first; should
    // Qt ask while this thread is still at it, each reads its own and one is dropped.
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to spare: Qt reads the configuration itself, as it would anyway.
    }
}

FontPreload::~FontPreload()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace platform
