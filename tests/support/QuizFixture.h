// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "FormLayout.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

class TZindlef1;

namespace fixture {

// The layout a test run checks, from QUORB_TEST_LAYOUT: "compact" or "enlarged".
QString layoutName();
const FormLayout &layoutUnderTest();

// The nine codes in question order, from the program's own table.
QStringList codes();

// Each question's test picture is of one colour of its own.
QColor colourOf(const QString &code);

void writeBitmap(const QString &path, QSize size, QColor colour);

// A temporary working folder holding the nine pictures, current while it lives.
class PictureFolder
{
public:
    PictureFolder();
    ~PictureFolder();
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void remove(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// The error boxes shown while it lives; each is read and closed with OK.
class ErrorBoxWatcher
{
public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int buttonCount;
        bool modal;
        bool mainWindowVisible; // whether a quiz window was visible when the box came up
    };

    ErrorBoxWatcher();
    const std::vector<Box> &boxes() const { return m_boxes; }
    // The texts of the boxes shown so far; taking them marks them as expected.
    QStringList takeTexts();

private:
    void poll();
    QTimer m_timer;
    std::vector<Box> m_boxes;
};

// What every quiz test shares: a fresh picture folder and an error-box watcher for each
// test function. A box the test did not take fails the test at its end.
class QuizTestCase : public QObject
{
    Q_OBJECT
protected:
    PictureFolder &pictures() { return *m_pictures; }
    ErrorBoxWatcher &errors() { return *m_errors; }

    // A test class with set-up of its own declares init() and cleanup() and calls these.
protected Q_SLOTS:
    void init();
    void cleanup();

private:
    std::unique_ptr<PictureFolder> m_pictures;
    std::unique_ptr<ErrorBoxWatcher> m_errors;
};

// A quiz window started the way the program starts it: a fresh generator, in the
// picture folder, error boxes answered.
std::unique_ptr<TZindlef1> startQuiz();

// Answers whatever is on show and moves on, as a user would with the mouse.
void answerAndGoOn(TZindlef1 &form);

// The colour at the centre of the rendered picture control.
QColor shownColour(TZindlef1 &form);

} // namespace fixture
