// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "CompactLayout.h"
#include "ProgramLayout.h"

const FormLayout &programLayout()
{
    return compactLayout();
}
