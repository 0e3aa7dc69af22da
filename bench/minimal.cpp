// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// The floor for start-up: a Qt Widgets program that opens a window showing one line of
// text and one picture, read from its file and scaled to the area it is shown in, as any
// program that shows this much must.
// Usage: bench_minimal WIDTH HEIGHT PICTURE X Y PICTURE_WIDTH PICTURE_HEIGHT

#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 8)
        return 2;
    const auto number = [&](int i) { return arguments[i].toInt(); };
    QWidget window;
    window.resize(number(1), number(2));
    window.move(10, 10);
    QLabel text(QStringLiteral("Nose up"), &window);
    text.move(8, 8);
    QLabel picture(&window);
    picture.setGeometry(number(4), number(5), number(6), number(7));
    picture.setPixmap(QPixmap::fromImage(
            QImage(arguments[3])
                    .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    window.show();
    return application.exec();
}
