// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "EnlargedLayout.h"
#include "ProgramLayout.h"

const FormLayout &programLayout()
{
    return enlargedLayout();
}
