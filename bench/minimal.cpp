// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// The floor for start-up: a Qt Widgets program that opens one empty window.
// Usage: bench_minimal WIDTH HEIGHT

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QWidget window;
    window.resize(arguments.value(1).toInt(), arguments.value(2).toInt());
    window.move(10, 10);
    window.show();
    return application.exec();
}
