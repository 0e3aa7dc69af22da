// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "FormLayout.h"

// The layout this program is built with.
const FormLayout &programLayout();
