// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "ProgramLayout.h"
#include "Quorbu1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TZindlef1 Zindlef1(programLayout());
    Zindlef1.show();
    application.exec();
    return 0;
}
