// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Accessibility.h"
#include "FontPreload.h"
#include "Language.h"
#include "RuntimeFolder.h"
#include "Store.h"
#include "TrainerWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

int main(int argc, char *argv[])
{
    startup::FontPreload fonts;
    startup::RuntimeFolder runtime;
    QApplication application(argc, argv);
    runtime.restore();
    const startup::FontPreload::Database fontDatabase(fonts);
    QApplication::setOrganizationName(QStringLiteral("Quorb"));
    QApplication::setApplicationName(QStringLiteral("QuorbTrainer"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.QuorbTrainer"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/trainer-icon.png")));

    // The trainer's texts and Qt's own in the user's language; numbers follow it.
    const trainer::Language language;

    accessibility::installAccessibility();
    trainer::Store store(trainer::Store::defaultPath());
    QElapsedTimer clock;
    clock.start();
    trainer::TrainerWindow window(&store, [&clock] { return clock.elapsed(); });
    // Room for the two pictures side by side, within the screen it opens on.
    const QSize roomy(1000, 760);
    window.resize(roomy.boundedTo(window.screen()->availableSize() * 9 / 10)
                          .expandedTo(window.minimumSizeHint()));
    window.show();
    // A file handed over on the command line, as a file manager opens an assignment or a
    // result with the trainer: opened once the window is up.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        const QString path = arguments.at(1);
        QTimer::singleShot(0, &window, [&window, path] { window.openFile(path); });
    }
    return QApplication::exec();
}
