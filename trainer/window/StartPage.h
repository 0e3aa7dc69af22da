// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Session.h"

#include <QWidget>

class QCheckBox;
class QFormLayout;
class QLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QDoubleSpinBox;
class QSpinBox;

namespace trainer {

// The options of a session of the student's own, behind the path: mode (practice, exam,
// the aptitude-test exam), kind of question, fresh scenes at a level or the nine classic
// pictures, length, order, replay seed, time limit, the classic pictures' folder and
// whether answers are kept.
class StartPage : public QWidget
{
    Q_OBJECT
public:
    explicit StartPage(QWidget *parent = nullptr);

    // The options chosen; without a replay seed, a new one.
    Options options() const;
    // The options the last start was asked with.
    const Options &started() const { return m_options; }
    bool recording() const;
    // The folder the pictures are read from; empty is the working folder.
    const QString &pictureFolder() const { return m_folder; }
    void setPictureFolder(const QString &folder);
    // Why the history is not kept, or empty; without a history nothing can be recorded.
    void showStoreStatus(const QString &error, bool available);
    void focusStart();

    // The path's fluency goal on show, as the path keeps it.
    void setFluencyGoal(qint64 millis);

signals:
    void startRequested();
    void fluencyGoalChosen(qint64 millis);
    void backRequested();
    void statisticsRequested();

private:
    void addWhatRows(QFormLayout *form);
    void addHowRows(QFormLayout *form);
    void addKeepingRows(QFormLayout *form);
    QLayout *buildButtons();
    void restoreSettings();
    void start();
    void chooseFolder();
    void examOnly();

    QString m_folder;
    Options m_options;
    QComboBox *m_mode = nullptr;
    QComboBox *m_length = nullptr;
    QComboBox *m_order = nullptr;
    QComboBox *m_kind = nullptr;
    QComboBox *m_pictures = nullptr;
    QSpinBox *m_level = nullptr;
    QWidget *m_examRow = nullptr;
    QSpinBox *m_examItems = nullptr;
    QSpinBox *m_examMinutes = nullptr;
    QCheckBox *m_timeLimitOn = nullptr;
    QSpinBox *m_timeLimit = nullptr;
    QLineEdit *m_seed = nullptr;
    QLabel *m_folderLabel = nullptr;
    QCheckBox *m_recording = nullptr;
    QDoubleSpinBox *m_fluencyGoal = nullptr;
    QLabel *m_storeStatus = nullptr;
    QPushButton *m_start = nullptr;
};

} // namespace trainer
