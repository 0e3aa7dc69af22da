// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ClassRecords.h"

#include <QFutureWatcher>
#include <QWidget>

#include <memory>

class QBoxLayout;
class QChartView;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLayout;
class QMimeData;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableWidget;

namespace trainer {

class ClassNames;
class LinesView;
class StudentPage;

// The class at a glance, from the class history: students by attitudes coloured by accuracy
// with the median times, the class's weakest attitudes, each student's progress by date and
// pass or fail per assignment, the progress by week per kind and level, and each student's
// record. Result files come in by the import button or by drag and drop,
// each whole or not at all; more than a few are imported off the GUI thread, by a class
// history of the worker's own. The report goes to a PDF, every result to a CSV.
class ClassPage : public QWidget
{
    Q_OBJECT
public:
    // The class history is opened when the page is first shown or refreshed, not before:
    // a trainer that never shows the page makes no file.
    explicit ClassPage(QString storePath = ClassStore::defaultPath(), QWidget *parent = nullptr,
                       ClassStore::Checking checking = ClassStore::Checking::AgainstAssignments);
    ~ClassPage() override;

    const QString &storePath() const { return m_path; }
    // Reads the class history anew.
    void refresh();
    // Imports result files (a folder stands for the result files in it); false, with the
    // reason on the page, while another import runs.
    bool importFiles(const QStringList &paths);
    // Keeps the work just set on this computer in the class history, to check its results by.
    bool recordSetWork(const QString &path, QString *why);
    bool importing() const { return m_run != nullptr; }
    // At most this many files are imported on the GUI thread; more go to a worker.
    static constexpr int filesImportedAtOnce = 3;

    // The button's actions: asks for files to import, or where to save the report.
    void chooseFilesToImport();
    void saveReport();
    void saveCsv();
    // Every result counted to the file, the words on the page; false when it failed.
    bool writeCsv(const QString &path);

signals:
    void importFinished();
    void reportSaved(const QString &path);
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct ImportRun;
    struct Outcomes;

    QLayout *buildStoreProblem();
    void buildImportPanel();
    void buildOutcomePanel();
    void buildSections();
    QLayout *buildStudentChooser();
    QGroupBox *buildProgress();
    void buildScroll();
    QLayout *buildButtons();
    void buildDropHint();
    void openStore();
    void openStudent(const QString &student);
    void showOverview();
    void enterPressed();
    void fillStudents();
    void startNewHistory();
    void showFigures();
    void fillGrid();
    void fillWeakest();
    void fillProgress();
    void fillWeeks();
    void fillPasses();
    void arrangePair();
    void fillApart();
    void startWorker(QStringList paths, Outcomes early);
    void workerProgressed(int done);
    void workerDone();
    void showOutcomes(const Outcomes &outcomes);
    void addOutcomeLine(const QString &mark, const QString &message, bool refused);
    void stopImport();
    bool acceptable(const QMimeData *data) const;

    QString m_path;
    std::unique_ptr<ClassStore> m_store;
    ClassFigures m_figures;
    QList<StudentProgress> m_progress;
    QList<WeekFigures> m_weekFigures;
    std::shared_ptr<ImportRun> m_run;
    std::unique_ptr<Outcomes> m_early; // refused before the worker started
    QFutureWatcher<void> *m_worker = nullptr;

    QLabel *m_summary = nullptr;
    QLabel *m_historyPath = nullptr;
    QLabel *m_storeProblem = nullptr;
    QPushButton *m_startNew = nullptr;
    QWidget *m_importPanel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_progressText = nullptr;
    QPushButton *m_stop = nullptr;
    QFrame *m_outcomePanel = nullptr;
    QLabel *m_outcomeSummary = nullptr;
    LinesView *m_outcomes = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_empty = nullptr;
    QWidget *m_sections = nullptr;
    class QGroupBox *m_apartPanel = nullptr;
    LinesView *m_apart = nullptr;
    ClassNames *m_names = nullptr; // names that read alike, and their merging
    ClassStore::Checking m_checking;
    QTableWidget *m_grid = nullptr;
    QTableWidget *m_weakest = nullptr;
    QChartView *m_chart = nullptr;
    QTableWidget *m_passes = nullptr;
    QTableWidget *m_weeks = nullptr;
    QBoxLayout *m_pair = nullptr; // the weakest attitudes and the passes
    QLabel *m_status = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_report = nullptr;
    QPushButton *m_csv = nullptr;
    QLabel *m_dropHint = nullptr;
    QStackedWidget *m_stack = nullptr;
    StudentPage *m_studentPage = nullptr;
    QComboBox *m_student = nullptr;
    QComboBox *m_chartStudent = nullptr;
    QPushButton *m_openStudent = nullptr;
};

} // namespace trainer
