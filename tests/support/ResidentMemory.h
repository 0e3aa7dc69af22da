// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

// The resident memory of a process in KiB, as the kernel counts it (VmRSS); -1 when
// the process cannot be read. Shared by the soak test and the benchmarks.
inline long residentKiB(pid_t pid = getpid())
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}
