// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// Loaded into a program with LD_PRELOAD: once the program's event loop runs, writes what
// its windows show to the file named by QUORB_PROBE_OUTPUT, one line per fact, and closes
// them, so that the program ends as its user would end it.

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStyle>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

QString rect(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString direction(Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? QStringLiteral("right-to-left")
                                        : QStringLiteral("left-to-right");
}

QString sizes(const QIcon &icon)
{
    QStringList sizes;
    for (const QSize size : icon.availableSizes())
        sizes << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    return sizes.join(u' ');
}

void describe(QTextStream &out)
{
    out << "application direction " << direction(QGuiApplication::layoutDirection()) << '\n';
    out << "style " << QApplication::style()->name() << '\n';
    out << "style sheet " << qApp->styleSheet().size() << '\n';
    out << "icon " << sizes(QApplication::windowIcon()) << '\n';
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        out << "window \"" << window->windowTitle() << "\"\n";
        if (const QWindow *handle = window->windowHandle()) {
            out << "  title bar \"" << handle->title() << "\"\n";
            out << "  icon " << sizes(handle->icon()) << '\n';
        }
        out << "  frame " << rect(window->frameGeometry()) << '\n';
        out << "  direction " << direction(window->layoutDirection()) << '\n';
        out << "  font " << window->font().family() << ' ' << window->font().pixelSize() << '\n';
        out << "  pixel ratio " << window->devicePixelRatio() << '\n';
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_"))
                continue;
            out << "  " << control->objectName() << ' '
                << rect(QRect(control->mapTo(window, QPoint(0, 0)), control->size())) << ' '
                << direction(control->layoutDirection()) << ' '
                << QFontInfo(control->font()).pixelSize() << "px "
                << (control->isVisible() ? "shown" : "hidden") << '\n';
        }
    }
}

void writeAndClose()
{
    QFile file(qEnvironmentVariable("QUORB_PROBE_OUTPUT"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream out(&file);
        describe(out);
    }
    QApplication::closeAllWindows();
}

// Once a window is exposed, the events its showing posted get a moment to arrive.
void writeWhenShown()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed()) {
            QTimer::singleShot(100, qApp, writeAndClose);
            return;
        }
    }
    QTimer::singleShot(10, qApp, writeWhenShown);
}

void probeOnceRunning()
{
    QTimer::singleShot(0, qApp, writeWhenShown);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(probeOnceRunning)
