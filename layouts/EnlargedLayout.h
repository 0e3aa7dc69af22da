// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "FormLayout.h"

// The enlarged window: 860 x 719, picture 529 x 497.
const FormLayout &enlargedLayout();
