// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "QuizFixture.h"
#include "Attitudes.h"
#include "CompactLayout.h"
#include "EnlargedLayout.h"
#include "Quorbu1.h"
#include "TButton.h"
#include "TImage.h"
#include "TRadioButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace fixture {

QString layoutName()
{
    return qEnvironmentVariable("QUORB_TEST_LAYOUT", QStringLiteral("compact"));
}

const FormLayout &layoutUnderTest()
{
    return layoutName() == QStringLiteral("enlarged") ? enlargedLayout() : compactLayout();
}

QStringList codes()
{
    QStringList all;
    for (int i = 0; i < attitudes::attitudeCount; ++i)
        all << attitudes::codeAt(i);
    return all;
}

QColor colourOf(const QString &code)
{
    const int index = int(codes().indexOf(code));
    return QColor::fromRgb(QColor::fromHsv(index * 40, 200, 80 + index * 20).rgb());
}

void writeBitmap(const QString &path, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "BMP"));
}

PictureFolder::PictureFolder() : m_previous(QDir::currentPath())
{
    for (const QString &code : codes())
        writeBitmap(m_dir.filePath(code + ".bmp"), QSize(20, 10), colourOf(code));
    QDir::setCurrent(m_dir.path());
}

PictureFolder::~PictureFolder()
{
    QDir::setCurrent(m_previous);
}

void PictureFolder::remove(const QString &name) const
{
    QFile::remove(path(name));
}

void PictureFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

ErrorBoxWatcher::ErrorBoxWatcher()
{
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

void ErrorBoxWatcher::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    bool mainVisible = false;
    for (QWidget *window : QApplication::topLevelWidgets())
        mainVisible |= qobject_cast<TZindlef1 *>(window) && window->isVisible();
    m_boxes.push_back({ box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
                        box->isModal(), mainVisible });
    box->button(QMessageBox::Ok)->click();
}

QStringList ErrorBoxWatcher::takeTexts()
{
    QStringList texts;
    for (const Box &box : m_boxes)
        texts << box.text;
    m_boxes.clear();
    return texts;
}

void QuizTestCase::init()
{
    m_pictures = std::make_unique<PictureFolder>();
    m_errors = std::make_unique<ErrorBoxWatcher>();
}

void QuizTestCase::cleanup()
{
    const QStringList unexpected = m_errors->takeTexts();
    m_errors.reset();
    m_pictures.reset();
    QVERIFY2(unexpected.isEmpty(),
             qPrintable(u"error boxes nobody expected: "_s + unexpected.join(u" | "_s)));
}

std::unique_ptr<TZindlef1> startQuiz()
{
    RandomSeed = 0;
    return std::make_unique<TZindlef1>(layoutUnderTest());
}

void answerAndGoOn(TZindlef1 &form)
{
    QTest::mouseClick(form.rbNU, Qt::LeftButton);
    QTest::mouseClick(form.rbTL, Qt::LeftButton);
    QVERIFY(form.buFinalAnswer->isEnabled());
    QTest::mouseClick(form.buFinalAnswer, Qt::LeftButton);
    QTest::mouseClick(form.buNext, Qt::LeftButton);
}

QColor shownColour(TZindlef1 &form)
{
    const QImage shot = form.Image1->grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

} // namespace fixture
