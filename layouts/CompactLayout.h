// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "FormLayout.h"

// The compact window: 561 x 505, picture 289 x 289.
const FormLayout &compactLayout();
