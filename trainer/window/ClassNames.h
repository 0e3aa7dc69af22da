// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QGroupBox>

class QComboBox;
class QLabel;
class QPushButton;

namespace trainer {

class ClassStore;
class LinesView;

// The class page's names that a person may take for one another (a name mixing scripts, two
// that read alike once look-alike letters are folded), and the means to merge two names of
// one student: the class history keeps the merge, and the results of both count under one.
class ClassNames : public QGroupBox
{
    Q_OBJECT
public:
    explicit ClassNames(QWidget *parent = nullptr);

    // The students' names of the class history and its merges; hidden where there is
    // nothing to tell and fewer than two names.
    void showNames(ClassStore *store, const QStringList &students);

signals:
    // Two names were merged: the figures are to be read again.
    void merged();

private:
    void merge();

    ClassStore *m_store = nullptr;
    LinesView *m_flags = nullptr;
    QComboBox *m_name = nullptr;
    QComboBox *m_into = nullptr;
    QPushButton *m_merge = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace trainer
