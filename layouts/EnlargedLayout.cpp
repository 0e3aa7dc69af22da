// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "EnlargedLayout.h"

const FormLayout &enlargedLayout()
{
    static const FormLayout layout{
        .outerSize = { 860, 719 },
        .Image1 = { 152, 16, 529, 497 },
        .laPitch = { 216, 600, 153, 25 },
        .laBank = { 472, 600, 153, 25 },
        .laQNum = { 40, 8, 38, 13 },
        .laQString = { 40, 32, 43, 13 },
        .laCopyright = { 216, 640, 409, 13 },
        .laVarlo = { 216, 664, 409, 13 },
        .Label1 = { 728, 80, 107, 13 },
        .Label2 = { 728, 100, 107, 13 },
        .Label3 = { 728, 120, 107, 13 },
        .pa1 = { 216, 530, 153, 65 },
        .rbNU = { 16, 8, 113, 17 },
        .rbNL = { 16, 24, 113, 17 },
        .rbND = { 16, 40, 113, 17 },
        .pa2 = { 472, 530, 153, 65 },
        .rbTL = { 24, 8, 113, 17 },
        .rbWL = { 24, 24, 113, 17 },
        .rbTR = { 24, 40, 113, 17 },
        .buQuit = { 744, 32, 75, 25 },
        .buFinalAnswer = { 384, 544, 75, 25 },
        .buNext = { 384, 576, 75, 25 },
        .buCredits = { 744, 152, 75, 25 },
        .meCredits = { 320, 96, 177, 241 },
        .buHideCredits = { 376, 296, 75, 25 },
    };
    return layout;
}
