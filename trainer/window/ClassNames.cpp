// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "ClassNames.h"

#include "ClassPageParts.h"
#include "ClassStore.h"
#include "LinesView.h"
#include "NameLikeness.h"
#include "Wording.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace trainer {

namespace {

constexpr int flagLinesShown = 4;

} // namespace

ClassNames::ClassNames(QWidget *parent) : QGroupBox(tr("Na&mes to tell apart"), parent)
{
    setObjectName("classNames");
    m_flags = new LinesView(flagLinesShown);
    m_flags->setObjectName("classNameFlags");
    m_flags->setAccessibleName(tr("Names that may be taken for one another"));
    m_name = new QComboBox;
    m_name->setObjectName("classMergeName");
    m_name->setAccessibleName(tr("The name to merge"));
    m_into = new QComboBox;
    m_into->setObjectName("classMergeInto");
    m_into->setAccessibleName(tr("The name its results count under"));
    m_merge = new QPushButton(tr("Mer&ge"));
    m_merge->setObjectName("classMerge");
    m_status = statusLine("classMergeStatus");
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("One student:")));
    row->addWidget(m_name, 1);
    row->addWidget(new QLabel(tr("counts under")));
    row->addWidget(m_into, 1);
    row->addWidget(m_merge);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_flags);
    layout->addLayout(row);
    layout->addWidget(m_status);
    connect(m_merge, &QPushButton::clicked, this, &ClassNames::merge);
    hide();
}

void ClassNames::showNames(ClassStore *store, const QStringList &students)
{
    m_store = store;
    m_flags->clear();
    const QList<NameFlag> flags = NameLikeness::flagsOf(students);
    for (const NameFlag &flag : flags)
        m_flags->addLine(QStringLiteral("⚠  ") + flag.message(), flag.message(),
                         QColor::fromRgb(wrongColour));
    // What was merged stays in sight, so that a wrong merge is seen.
    const QList<NameMerge> merges = store ? store->merges() : QList<NameMerge>{};
    for (const NameMerge &merge : merges) {
        const QString line =
                tr("“%1” counts under “%2” since %3.")
                        .arg(merge.name, merge.into,
                             QLocale().toString(merge.merged.toLocalTime(), QLocale::ShortFormat));
        m_flags->addLine(QStringLiteral("↦  ") + line, line);
    }
    m_flags->setVisible(m_flags->count() > 0);
    // The flagged names first, where the instructor looks for them.
    QStringList names;
    for (const NameFlag &flag : flags)
        for (const QString &name : { flag.name, flag.other })
            if (!name.isEmpty() && !names.contains(name))
                names << name;
    for (const QString &name : students)
        if (!names.contains(name))
            names << name;
    for (QComboBox *box : { m_name, m_into }) {
        box->clear();
        box->addItems(names);
    }
    // The first pair that reads alike, offered to merge.
    const auto pair = std::find_if(flags.begin(), flags.end(), [](const NameFlag &flag) {
        return flag.kind == NameFlag::Kind::LooksLike;
    });
    if (pair != flags.end()) {
        m_name->setCurrentText(pair->name);
        m_into->setCurrentText(pair->other);
    } else if (names.size() > 1) {
        m_into->setCurrentIndex(1);
    }
    m_merge->setEnabled(store && store->file().writable() && names.size() > 1);
    setVisible(!flags.isEmpty() || !merges.isEmpty() || names.size() > 1);
}

void ClassNames::merge()
{
    const QString name = m_name->currentText();
    const QString into = m_into->currentText();
    if (!m_store)
        return;
    if (QMessageBox::question(this, window()->windowTitle(),
                              tr("Count every result of “%1” under “%2”, now and when more come "
                                 "in? The names the results were written with are kept.")
                                      .arg(name, into))
        != QMessageBox::Yes)
        return;
    QString why;
    if (!m_store->mergeStudents(name, into, &why)) {
        showStatusIn(m_status, why, true);
        return;
    }
    showStatusIn(m_status, tr("“%1” now counts under “%2”.").arg(name, into), false);
    emit merged();
}

} // namespace trainer
