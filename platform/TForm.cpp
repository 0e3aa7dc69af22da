// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "TForm.h"
#include "Accessibility.h"
#include "Application.h"
#include "TButton.h"
#include "TPanel.h"
#include "TRadioButton.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

// The window's font, which every control takes over. Where the face is missing, faces
// of about its width come first, so that captions fit the controls drawn for it.
QFont windowFont()
{
    const QString face = QStringLiteral("MS Sans Serif");
    if (QFont::substitutes(face).isEmpty())
        QFont::insertSubstitutions(face,
                                   { QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                     QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                                     QStringLiteral("Helvetica") });
    QFont font(face);
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

bool isFocusable(const QWidget *control, const QWidget *window)
{
    return control->isVisibleTo(window) && control->isEnabled()
            && !qobject_cast<const TPanel *>(control);
}

} // namespace

TForm::TForm(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setFont(windowFont());
    // Taskbars and pagers name a window's entry by its icon text: the application title,
    // while the title bar shows the caption.
    setWindowIconText(applicationTitle());
    accessibility::installAccessibility();
    // The program's icon resource, where it has one, marks the application and its windows.
    // Read as the picture it is: an icon made from a file name would first look its kind up
    // in the system's MIME database, which costs start-up time and most of a megabyte.
    if (QApplication::windowIcon().isNull() && QFile::exists(QStringLiteral(":/MAINICON")))
        QApplication::setWindowIcon(
                QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/MAINICON"), "XPM"))));

    auto *surface = new QWidget;
    surface->setFocusPolicy(Qt::NoFocus);
    surface->setBackgroundRole(QPalette::Button); // the button-face colour
    surface->setAutoFillBackground(true);
    setWidget(surface);
}

void TForm::setOuterSize(QSize outer)
{
    m_outerSize = outer;
    fitToFrame();
}

QMargins TForm::frame() const
{
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

// Until the window manager has framed the window the client takes the whole outer size,
// as it does where there is no frame at all. The fit follows the frame only while the
// window is as it opened: in its normal state, never maximised, minimised or full
// screen since, and at the size the fit gave it. Window managers report the frame at
// different times, some only after the window is mapped, and change it when they
// maximise; refitting then would fight the window manager, and the user's own size
// must stand.
bool TForm::mayFitToFrame() const
{
    return !m_outerSize.isEmpty() && isVisible() && !m_leftNormalState
            && windowState() == Qt::WindowNoState && size() == m_fittedSize
            && frame() != m_fittedFrame;
}

void TForm::fitToFrame()
{
    m_fittedFrame = frame();
    m_fittedSize = m_outerSize.shrunkBy(m_fittedFrame);
    resize(m_fittedSize);
}

void TForm::setTabOrderList(std::vector<QWidget *> controls)
{
    m_tabOrder = std::move(controls);
    for (size_t i = 1; i < m_tabOrder.size(); ++i)
        QWidget::setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);
    for (QWidget *control : m_tabOrder) {
        if (qobject_cast<TButton *>(control) || qobject_cast<TRadioButton *>(control))
            control->installEventFilter(this);
    }
    updateScrollExtent();
}

void TForm::updateScrollExtent()
{
    QRect extent;
    for (const QWidget *control : client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        extent |= control->geometry();
    client()->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

QWidget *TForm::firstFocusControl() const
{
    const auto found = std::find_if(m_tabOrder.begin(), m_tabOrder.end(), [this](QWidget *c) {
        return isFocusable(c, this) && (c->focusPolicy() & Qt::TabFocus);
    });
    return found == m_tabOrder.end() ? nullptr : *found;
}

bool TForm::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (!m_firstFocusGiven) {
            m_firstFocusGiven = true;
            if (QWidget *first = firstFocusControl())
                first->setFocus(Qt::ActiveWindowFocusReason);
        }
        break;
    case QEvent::WindowStateChange:
        if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            m_leftNormalState = true;
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        if (mayFitToFrame())
            fitToFrame();
        break;
    default:
        break;
    }
    return QScrollArea::event(event);
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QScrollArea::eventFilter(watched, event);
    auto *control = static_cast<QWidget *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        moveFocusByArrow(control, true);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
        moveFocusByArrow(control, false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *button = qobject_cast<TButton *>(control)) {
            button->click();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool TForm::focusNextPrevChild(bool next)
{
    // Qt moves the focus on at once when the control that has it is disabled; while a
    // handler runs, the control it would move to may be one the handler enables later.
    QWidget *focused = focusWidget();
    if (m_handlersRunning > 0 && focused && !focused->isEnabled()) {
        m_focusLeftOn = focused;
        return true;
    }
    return QScrollArea::focusNextPrevChild(next);
}

void TForm::settleFocus()
{
    QWidget *left = m_focusLeftOn;
    m_focusLeftOn = nullptr;
    if (!left || left->isEnabled() || focusWidget() != left)
        return;
    const auto at = std::find(m_tabOrder.begin(), m_tabOrder.end(), left);
    if (at != m_tabOrder.end()) {
        const auto count = qsizetype(m_tabOrder.size());
        for (qsizetype step = 1; step < count; ++step) {
            QWidget *candidate = m_tabOrder[size_t((at - m_tabOrder.begin() + step) % count)];
            if (isFocusable(candidate, this) && (candidate->focusPolicy() & Qt::TabFocus)) {
                candidate->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }
    left->clearFocus();
}

bool TForm::moveFocusByArrow(QWidget *from, bool forward)
{
    const auto at = std::find(m_tabOrder.begin(), m_tabOrder.end(), from);
    if (at == m_tabOrder.end())
        return false;
    // Inside a panel the arrows cycle among that panel's controls only.
    QWidget *group = qobject_cast<TPanel *>(from->parentWidget()) ? from->parentWidget() : nullptr;
    const auto count = qsizetype(m_tabOrder.size());
    const qsizetype start = at - m_tabOrder.begin();
    for (qsizetype step = 1; step < count; ++step) {
        const qsizetype index = ((start + (forward ? step : -step)) % count + count) % count;
        QWidget *candidate = m_tabOrder[size_t(index)];
        if (group && candidate->parentWidget() != group)
            continue;
        if (!isFocusable(candidate, this))
            continue;
        candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (auto *radio = qobject_cast<TRadioButton *>(candidate))
            radio->setChecked(true);
        return true;
    }
    return false;
}

} // namespace platform
