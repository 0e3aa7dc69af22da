// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "HistoryReading.h"

#include <QWidget>

class QChartView;
class QComboBox;
class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace trainer {

class HistoryTask;
class Store;

// The history at a glance, for one set of answers at a time (practice, exams or reviews,
// never mixed), of every kind and level or of one: a 3 x 3 grid of what each attitude was taken for with its median time, and the
// accuracy per axis of each session at its date. The grid and the chart count the same
// answers. The history is read, and exported as CSV, off the GUI thread with a progress bar
// and a way to cancel.
class StatisticsView : public QWidget
{
    Q_OBJECT
public:
    explicit StatisticsView(Store *store, QWidget *parent = nullptr);
    ~StatisticsView() override;

    // Whose answers are shown: everyStudent, noNamedStudent or a student's id.
    void setStudent(qint64 student);
    // Reads the history anew.
    void refresh();
    // The folder the export's dialog starts in: the user's documents, or home without them.
    static QString exportFolder();

signals:
    void closed();
    void storeFailed();
    // The figures read are on show (or the history could not be read).
    void statisticsShown();
    // An export ended: written, failed or cancelled.
    void exportFinished();
    // A deletion is done and the store told.
    void historyDeleted();
    // A cell of the grid was opened (clicked, or Space on it): the attitude it stands for,
    // for its mistakes to be shown again.
    void cellOpened(int shown, trainer::AnswerSet set, const trainer::StatisticsFilter &filter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLayout *buildChoice();
    QWidget *buildLoading();
    QWidget *buildGrid();
    void buildExporting();
    QLayout *buildButtons();
    void display(const Statistics &statistics);
    void showSet();
    void filterChosen();
    void readingDone();
    void exportCsv();
    void exportDone();
    void cancel();
    void deleteHistory();
    void setBusy(bool busy);

    Store *m_store;
    StatisticsFilter m_filter;
    Statistics m_statistics;
    bool m_chosenByHand = false;
    HistoryTask *m_reading = nullptr;
    HistoryTask *m_export = nullptr;
    HistoryTask *m_deleting = nullptr;
    QLabel *m_heading;
    QLabel *m_rollReversal;
    QComboBox *m_set;
    QComboBox *m_kind;
    QComboBox *m_level;
    QStackedWidget *m_body;
    QWidget *m_loading;
    QLabel *m_loadingWords;
    QProgressBar *m_readProgress;
    QPushButton *m_cancelReading;
    QWidget *m_figures;
    QList<QLabel *> m_cells;
    QChartView *m_chart;
    QLabel *m_exportStatus;
    QWidget *m_exporting;
    QProgressBar *m_exportProgress;
    QPushButton *m_cancelExport;
    QPushButton *m_exportButton;
    QPushButton *m_delete;
    QPushButton *m_back;
};

} // namespace trainer
