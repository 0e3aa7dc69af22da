// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Wording.h"

#include <QCoreApplication>
#include <QLocale>

namespace trainer {

QString capitalised(QString text)
{
    // The guard is needed because indexing the first character of an empty QString would be out of
    // range.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString seconds(qint64 millis)
{
    // Dividing by 1000.0 keeps the fraction, and QLocale prints it with one decimal and the
    // locale's separator.
    return QCoreApplication::translate("trainer::Wording", "%1 s")
            .arg(QLocale().toString(millis / 1000.0, 'f', 1));
}

QString secondsLeft(qint64 millis)
{
    // Rounds up to a whole tenth before formatting: 1401 ms becomes 1500 and shows "1.5 s", 1 ms
    // shows "0.1 s", 0 shows "0.0 s".
    return seconds((millis + 99) / 100 * 100);
}

QString instrumentName(int place)
{
    switch (place) {
    case 0:
        return QCoreApplication::translate("trainer::Wording", "the airspeed indicator");
    case 1:
        return QCoreApplication::translate("trainer::Wording", "the attitude indicator");
    case 2:
        return QCoreApplication::translate("trainer::Wording", "the altimeter");
    case 3:
        return QCoreApplication::translate("trainer::Wording", "the turn coordinator");
    case 4:
        return QCoreApplication::translate("trainer::Wording", "the heading indicator");
    }
    // Every place other than 0 to 4 ends here, including 5 and any negative or larger value.
    return QCoreApplication::translate("trainer::Wording", "the vertical speed indicator");
}

} // namespace trainer
