// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ClassFiles.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLayout;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace trainer {

// The instructor sets work: a title, the instructor's name, the kind of question, the level,
// the length, the time limit and the pass mark, written to an assignment file for the
// students. Each save gives the file a fresh id and a fresh seed, which the page never shows.
class InstructorPage : public QWidget
{
    Q_OBJECT
public:
    explicit InstructorPage(QWidget *parent = nullptr);

    // The settings in the form with a fresh id and seed; empty, with each problem shown
    // beside its field, when the form holds one.
    std::optional<Assignment> assignment();
    // Fills the form with the aptitude-test exam: 25 questions of instruments to view in
    // 5 minutes for the whole exam. The level and the pass mark stay as they are.
    void fillAptitudeExam();
    // The same with the spatial-apperception format: 25 questions of seat to view in 10
    // minutes.
    void fillSpatialExam();
    // The same with the instrument-comprehension format: 60 questions in 18 minutes, the first
    // 30 of two instruments to view, the last 30 of panel to view.
    void fillComprehensionExam();
    // Asks where, writes the assignment and says where it went.
    void save();
    void focusFirstField();

    // A line under the form: what came of the last save.
    void showStatus(const QString &text, bool failed);

signals:
    void saved(const QString &path);
    void closed();

private:
    QFormLayout *buildForm();
    void addTakingRows(QFormLayout *form);
    QStringList takingLines() const;
    QWidget *buildReadyMade();
    QWidget *buildSummaryBox();
    QWidget *buildHowItWorks();
    QLayout *buildButtons();
    void limitScopeChanged();
    void describe();
    // The exam's parts, while the form still holds its kind and its length; else none.
    QList<ExamPart> partsInForm() const;
    std::optional<QString> checkedTitle();
    std::optional<QString> checkedInstructor();
    void showProblem(QLabel *problem, QWidget *field, const QString &message);

    QString m_folder; // where the last assignment went
    QLineEdit *m_title = nullptr;
    QLabel *m_titleProblem = nullptr;
    QLineEdit *m_instructor = nullptr;
    QLabel *m_instructorProblem = nullptr;
    QComboBox *m_kind = nullptr;
    QLabel *m_kindText = nullptr;
    QComboBox *m_level = nullptr;
    QSpinBox *m_length = nullptr;
    QComboBox *m_limitScope = nullptr;
    QSpinBox *m_limit = nullptr;
    QSpinBox *m_pass = nullptr;
    QComboBox *m_mode = nullptr;
    QDoubleSpinBox *m_goal = nullptr;
    QCheckBox *m_oneSet = nullptr;
    QCheckBox *m_scoreShown = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_save = nullptr;
    // The limit of each scope, kept while the other is chosen.
    int m_secondsPerQuestion = 0;
    int m_examMinutes = 0;
    // The exam in parts last filled in.
    std::optional<AptitudeExam> m_parts;
};

} // namespace trainer
