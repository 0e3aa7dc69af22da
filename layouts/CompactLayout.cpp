// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "CompactLayout.h"

const FormLayout &compactLayout()
{
    static const FormLayout layout{
        .outerSize = { 561, 505 },
        .Image1 = { 120, 8, 289, 289 },
        .laPitch = { 56, 376, 153, 25 },
        .laBank = { 312, 376, 153, 25 },
        .laQNum = { 40, 8, 38, 13 },
        .laQString = { 40, 32, 43, 13 },
        .laCopyright = { 56, 416, 409, 13 },
        .laVarlo = { 56, 440, 409, 13 },
        .Label1 = { 424, 64, 107, 13 },
        .Label2 = { 424, 84, 107, 13 },
        .Label3 = { 424, 104, 107, 13 },
        .pa1 = { 56, 306, 153, 65 },
        .rbNU = { 16, 8, 113, 17 },
        .rbNL = { 16, 24, 113, 17 },
        .rbND = { 16, 40, 113, 17 },
        .pa2 = { 312, 306, 153, 65 },
        .rbTL = { 24, 8, 113, 17 },
        .rbWL = { 24, 24, 113, 17 },
        .rbTR = { 24, 40, 113, 17 },
        .buQuit = { 440, 16, 75, 25 },
        .buFinalAnswer = { 224, 320, 75, 25 },
        .buNext = { 224, 352, 75, 25 },
        .buCredits = { 440, 136, 75, 25 },
        .meCredits = { 176, 24, 177, 241 },
        .buHideCredits = { 232, 232, 75, 25 },
    };
    return layout;
}
