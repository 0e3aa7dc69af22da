// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Quorbu1.h"
#include "Attitudes.h"
#include "Accessibility.h"
#include "Colors.h"
#include "Credits.h"
#include "TBitmap.h"
#include "TButton.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPanel.h"
#include "TRadioButton.h"

using namespace picture;
using namespace platform;
using namespace accessibility;
using attitudes::Bank;
using attitudes::Pitch;

quint32 RandomSeed = 0;

quint32 RandomBelow(qint32 range)
{
    return attitudes::stepBelow(RandomSeed, quint32(range));
}

QuizState::QuizState() = default;
QuizState::~QuizState() = default;

TZindlef1::TZindlef1(const FormLayout &layout)
{
    createControls(layout);
    setOuterSize(layout.outerSize);
    runHandler([this] { FormCreate(); });
}

TZindlef1::~TZindlef1() = default;

namespace {

// Creates a control of the layout, named as the form names it.
template <typename Control, typename... Arguments>
Control *createControl(const char *name, const QRect &place, Arguments &&...arguments)
{
    auto *control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(QLatin1StringView(name));
    control->setGeometry(place);
    return control;
}

} // namespace

// Builds the controls in creation order, which is also their stacking order: the
// picture and the labels lie beneath the panels, buttons and the memo.
void TZindlef1::createControls(const FormLayout &layout)
{
    QWidget *window = client();
    constexpr auto left = TLabel::Alignment::Left;
    constexpr auto centre = TLabel::Alignment::Center;

    Image1 = createControl<TImage>("Image1", layout.Image1, window);
    laPitch = createControl<TLabel>("laPitch", layout.laPitch, centre, window);
    laPitch->setColor(QColor::fromRgb(clWhite));
    laBank = createControl<TLabel>("laBank", layout.laBank, centre, window);
    laBank->setColor(QColor::fromRgb(clWhite));
    laQNum = createControl<TLabel>("laQNum", layout.laQNum, left, window);
    laQString = createControl<TLabel>("laQString", layout.laQString, left, window);
    laCopyright = createControl<TLabel>("laCopyright", layout.laCopyright, centre, window);
    laCopyright->setCaption(credits::copyrightNotice());
    laVarlo = createControl<TLabel>("laVarlo", layout.laVarlo, centre, window);
    laVarlo->setCaption(credits::artistNotice());
    Label1 = createControl<TLabel>("Label1", layout.Label1, centre, window);
    Label1->setCaption(credits::authorNotice);
    Label2 = createControl<TLabel>("Label2", layout.Label2, centre, window);
    Label2->setCaption(credits::rightsNotice);
    Label3 = createControl<TLabel>("Label3", layout.Label3, centre, window);
    Label3->setCaption(credits::reservedNotice);

    pa1 = createControl<TPanel>("pa1", layout.pa1, window);
    rbNU = createControl<TRadioButton>("rbNU", layout.rbNU, captionOf(Pitch::NoseUp), pa1);
    rbNL = createControl<TRadioButton>("rbNL", layout.rbNL, captionOf(Pitch::Level), pa1);
    rbND = createControl<TRadioButton>("rbND", layout.rbND, captionOf(Pitch::NoseDown), pa1);
    pa2 = createControl<TPanel>("pa2", layout.pa2, window);
    rbTL = createControl<TRadioButton>("rbTL", layout.rbTL, captionOf(Bank::Left), pa2);
    rbWL = createControl<TRadioButton>("rbWL", layout.rbWL, captionOf(Bank::WingsLevel), pa2);
    rbTR = createControl<TRadioButton>("rbTR", layout.rbTR, captionOf(Bank::Right), pa2);

    buQuit = createControl<TButton>("buQuit", layout.buQuit, QStringLiteral("&Quit"), window);
    buFinalAnswer = createControl<TButton>("buFinalAnswer", layout.buFinalAnswer,
                                           QStringLiteral("Final Answer"), window);
    buNext = createControl<TButton>("buNext", layout.buNext, QStringLiteral("Next"), window);
    buCredits = createControl<TButton>("buCredits", layout.buCredits, QStringLiteral("&Credits"),
                                       window);
    meCredits = createControl<TMemo>("meCredits", layout.meCredits, window);
    meCredits->setLines(credits::memoLines());
    buHideCredits = createControl<TButton>("buHideCredits", layout.buHideCredits,
                                           QStringLiteral("OK"), window);

    for (TRadioButton *pitch : { rbNU, rbNL, rbND })
        pitch->setOnClick(this, &TZindlef1::rbPitchClick);
    for (TRadioButton *bank : { rbTL, rbWL, rbTR })
        bank->setOnClick(this, &TZindlef1::rbBankClick);
    buQuit->setOnClick(this, &TZindlef1::buQuitClick);
    buFinalAnswer->setOnClick(this, &TZindlef1::buFinalAnswerClick);
    buNext->setOnClick(this, &TZindlef1::buNextClick);
    buCredits->setOnClick(this, &TZindlef1::buCreditsClick);
    buHideCredits->setOnClick(this, &TZindlef1::buHideCreditsClick);

    // What a screen reader reads: the picture by a name that does not give the answer,
    // the groups by their axis, and never the labels that hold the question's index and code.
    Image1->setAccessibleName(QStringLiteral("Attitude picture"));
    pa1->setAccessibleName(QStringLiteral("Pitch"));
    pa2->setAccessibleName(QStringLiteral("Bank"));
    meCredits->setAccessibleName(QStringLiteral("Credits"));
    hideFromAssistiveTechnology(laQNum);
    hideFromAssistiveTechnology(laQString);

    setTabOrderList({ rbNU, rbNL, rbND, rbTL, rbWL, rbTR, buQuit, buFinalAnswer, buNext, buCredits,
                      meCredits, buHideCredits });
}

void TZindlef1::FormCreate()
{
    meCredits->hide();
    buHideCredits->hide();
    // The five spaces are part of the title: they set the name off in the title bar.
    setCaption(QStringLiteral("     Quorb"));
    setTop(10);
    setLeft(10);
    laQNum->hide();
    laQString->hide();
    buNext->setEnabled(false);
    state.PictureBitmap = std::make_unique<TBitmap>();
    Image1->setPicture(*state.PictureBitmap);

    for (int i = 0; i < QuestionCount; ++i) {
        const attitudes::Attitude attitude = attitudes::attitudeAt(i);
        state.QuestionCodes[i] = attitudes::codeOf(attitude);
        state.PitchAnswers[i] = quint8(attitude.pitch);
        state.BankAnswers[i] = quint8(attitude.bank);
    }

    state.PreviousQuestion = 255; // "no question yet": the first draw is always taken
    NewQuestion();
}

void TZindlef1::buQuitClick()
{
    close();
}

void TZindlef1::NewQuestion()
{
    for (TRadioButton *answer : answerButtons())
        answer->setChecked(false);
    state.CurrentQuestion = attitudes::drawQuestion(state.PreviousQuestion, RandomBelow);
    state.PreviousQuestion = state.CurrentQuestion;
    laQNum->setCaption(QString::number(state.CurrentQuestion));
    const QString &code = state.QuestionCodes[state.CurrentQuestion];
    laQString->setCaption(code);
    state.PictureBitmap->loadFromFile(attitudes::pictureFileOf(code));
    Image1->setPicture(*state.PictureBitmap);
    state.PitchChosen = false;
    state.BankChosen = false;
    buFinalAnswer->setEnabled(false);
}

void TZindlef1::buNextClick()
{
    NewQuestion();
    laBank->setCaption(QString());
    laPitch->setCaption(QString());
    buNext->setEnabled(false);
    for (TRadioButton *answer : answerButtons())
        answer->setEnabled(true);
}

void TZindlef1::rbPitchClick()
{
    state.PitchChosen = true;
    if (rbNU->isChecked())
        state.PitchChoice = quint8(Pitch::NoseUp);
    if (rbNL->isChecked())
        state.PitchChoice = quint8(Pitch::Level);
    if (rbND->isChecked())
        state.PitchChoice = quint8(Pitch::NoseDown);
    if (state.PitchChosen && state.BankChosen)
        buFinalAnswer->setEnabled(true);
}

void TZindlef1::rbBankClick()
{
    state.BankChosen = true;
    if (rbTL->isChecked())
        state.BankChoice = quint8(Bank::Left);
    if (rbWL->isChecked())
        state.BankChoice = quint8(Bank::WingsLevel);
    if (rbTR->isChecked())
        state.BankChoice = quint8(Bank::Right);
    if (state.PitchChosen && state.BankChosen)
        buFinalAnswer->setEnabled(true);
}

void TZindlef1::buFinalAnswerClick()
{
    for (TRadioButton *answer : answerButtons())
        answer->setEnabled(false);
    const quint8 q = state.CurrentQuestion;
    const attitudes::Verdict verdict =
            attitudes::grade({ Pitch(state.PitchAnswers[q]), Bank(state.BankAnswers[q]) },
                             { Pitch(state.PitchChoice), Bank(state.BankChoice) });
    ShowVerdict(QStringLiteral("p"), verdict.pitchRight);
    ShowVerdict(QStringLiteral("b"), verdict.bankRight);
    buFinalAnswer->setEnabled(false);
    buNext->setEnabled(true);
    // The verdicts lie outside the tab order and the focus has moved on: have them spoken.
    announce(laPitch, laPitch->caption() + QStringLiteral(". ") + laBank->caption());
}

void TZindlef1::ShowVerdict(const QString &axis, bool right)
{
    const bool pitch = axis == QStringLiteral("p");
    TLabel *verdict = pitch ? laPitch : laBank;
    verdict->setFontColor(QColor::fromRgb(right ? clGreen : clRed));
    verdict->setCaption(
            attitudes::verdictText(pitch ? attitudes::Axis::Pitch : attitudes::Axis::Bank, right));
}

void TZindlef1::buCreditsClick()
{
    buHideCredits->show();
    meCredits->show();
    // The panel opens without taking the focus: have its text spoken.
    announce(meCredits, meCredits->lines().join(u'\n'));
}

void TZindlef1::buHideCreditsClick()
{
    buHideCredits->hide();
    meCredits->hide();
}
