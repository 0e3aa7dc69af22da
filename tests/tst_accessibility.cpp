// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Announced.h"
#include "QuizFixture.h"
#include "Quorbu1.h"
#include "TButton.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPanel.h"
#include "TRadioButton.h"

#include <QAccessible>
#include <QTest>

using namespace fixture;

namespace {

struct Node
{
    QObject *object;
    QAccessible::Role role;
    QString name;
    QAccessible::State state;
};

QList<Node> tree(QAccessibleInterface *root)
{
    QList<Node> nodes;
    if (!root)
        return nodes;
    nodes << Node{ root->object(), root->role(), root->text(QAccessible::Name), root->state() };
    for (int i = 0; i < root->childCount(); ++i)
        nodes += tree(root->child(i));
    return nodes;
}

const Node *find(const QList<Node> &nodes, const QObject *object)
{
    for (const Node &node : nodes)
        if (node.object == object)
            return &node;
    return nullptr;
}

} // namespace

// What a screen reader reads of the window.
class tst_Accessibility : public QuizTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void controlsByRoleNameAndState();
    void pictureAndHiddenLabelsGiveNoAnswer();
    void verdictsAreReadable();
    void verdictsAreAnnounced_data();
    void verdictsAreAnnounced();
    void nothingStaleOrTellingOnScreen();
    void creditsAreAnnouncedWhenTheyOpen();

private:
    std::unique_ptr<TZindlef1> form;
};

void tst_Accessibility::init()
{
    QuizTestCase::init();
    form = startQuiz();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void tst_Accessibility::cleanup()
{
    form.reset();
    QuizTestCase::cleanup();
}

void tst_Accessibility::controlsByRoleNameAndState()
{
    const QList<Node> nodes = tree(QAccessible::queryAccessibleInterface(form.get()));
    struct Expected
    {
        QObject *control;
        QAccessible::Role role;
        const char *name;
        bool enabled;
    };
    const Expected expected[] = {
        { form->buQuit, QAccessible::Button, "Quit", true },
        { form->buFinalAnswer, QAccessible::Button, "Final Answer", false },
        { form->buNext, QAccessible::Button, "Next", false },
        { form->buCredits, QAccessible::Button, "Credits", true },
        { form->rbNU, QAccessible::RadioButton, "Nose pitched up", true },
        { form->rbNL, QAccessible::RadioButton, "No pitch", true },
        { form->rbND, QAccessible::RadioButton, "Nose pitched down", true },
        { form->rbTL, QAccessible::RadioButton, "Turning Left", true },
        { form->rbWL, QAccessible::RadioButton, "No bank", true },
        { form->rbTR, QAccessible::RadioButton, "Turning Right", true },
        { form->pa1, QAccessible::Grouping, "Pitch", true },
        { form->pa2, QAccessible::Grouping, "Bank", true },
    };
    for (const Expected &want : expected) {
        const Node *node = find(nodes, want.control);
        QVERIFY2(node, qPrintable(want.control->objectName()));
        QCOMPARE(node->role, want.role);
        QCOMPARE(node->name, QString::fromUtf8(want.name));
        QCOMPARE(!node->state.disabled, want.enabled);
        QVERIFY(!node->state.invisible);
    }
    QVERIFY(find(nodes, form->buQuit)->state.focused);
    QVERIFY(!find(nodes, form->rbNU)->state.checked);
    QTest::mouseClick(form->rbNU, Qt::LeftButton);
    QVERIFY(QAccessible::queryAccessibleInterface(form->rbNU)->state().checked);

    const Node *memo = find(nodes, form->meCredits);
    QVERIFY(memo);
    QCOMPARE(memo->name, QStringLiteral("Credits"));
    QVERIFY(memo->state.invisible);
    QVERIFY(memo->state.readOnly);
    QTest::mouseClick(form->buCredits, Qt::LeftButton);
    QVERIFY(!QAccessible::queryAccessibleInterface(form->meCredits)->state().invisible);
    QVERIFY(!QAccessible::queryAccessibleInterface(form->buHideCredits)->state().invisible);
}

void tst_Accessibility::pictureAndHiddenLabelsGiveNoAnswer()
{
    const QList<Node> nodes = tree(QAccessible::queryAccessibleInterface(form.get()));
    const Node *picture = find(nodes, form->Image1);
    QVERIFY(picture);
    QCOMPARE(picture->role, QAccessible::Graphic);
    QCOMPARE(picture->name, QStringLiteral("Attitude picture"));
    QVERIFY(!find(nodes, form->laQNum));
    QVERIFY(!find(nodes, form->laQString));
    for (const Node &node : nodes)
        for (const QString &code : codes())
            QVERIFY2(!node.name.contains(code), qPrintable(node.name));
    // The labels still hold what the quiz wrote into them.
    QCOMPARE(form->laQString->caption(), QStringLiteral("NUTL"));
}

void tst_Accessibility::verdictsAreReadable()
{
    QTest::mouseClick(form->rbNU, Qt::LeftButton);
    QTest::mouseClick(form->rbTR, Qt::LeftButton);
    QTest::mouseClick(form->buFinalAnswer, Qt::LeftButton);
    const QList<Node> nodes = tree(QAccessible::queryAccessibleInterface(form.get()));
    QCOMPARE(find(nodes, form->laPitch)->name, QStringLiteral("Right about pitch"));
    QCOMPARE(find(nodes, form->laBank)->name, QStringLiteral("Wrong about bank"));
    QCOMPARE(find(nodes, form->laPitch)->role, QAccessible::StaticText);
    QVERIFY(find(nodes, form->rbNU)->state.checked);
    QVERIFY(find(nodes, form->rbNU)->state.disabled);
}

void tst_Accessibility::verdictsAreAnnounced_data()
{
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("heard");
    // The first question is NUTL: nose up, turning left.
    QTest::addRow("both right") << "rbNU"
                                << "rbTL"
                                << "Right about pitch. Right about bank";
    QTest::addRow("both wrong") << "rbND"
                                << "rbWL"
                                << "Wrong about pitch. Wrong about bank";
    QTest::addRow("pitch right only") << "rbNU"
                                      << "rbTR"
                                      << "Right about pitch. Wrong about bank";
    QTest::addRow("bank right only") << "rbNL"
                                     << "rbTL"
                                     << "Wrong about pitch. Right about bank";
}

void tst_Accessibility::verdictsAreAnnounced()
{
    QFETCH(QString, pitch);
    QFETCH(QString, bank);
    QFETCH(QString, heard);
    QWidget *client = form->client();
    QTest::mouseClick(form->findChild<QWidget *>(pitch), Qt::LeftButton);
    QTest::mouseClick(form->findChild<QWidget *>(bank), Qt::LeftButton);
    QVERIFY(announced(client).isEmpty());

    QTest::mouseClick(form->buFinalAnswer, Qt::LeftButton);
    QCOMPARE(announced(client), heard);
    QCOMPARE(form->laPitch->caption() + QStringLiteral(". ") + form->laBank->caption(), heard);

    // It is a node of the tree that screen readers walk, but nothing on the screen.
    QAccessibleInterface *node = notification(client);
    QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(client);
    QCOMPARE(node->parent(), parent);
    QCOMPARE(parent->child(parent->indexOfChild(node)), node);
    QVERIFY(node->state().invisible);
    QVERIFY(node->rect().isEmpty());
    QCOMPARE(node->childCount(), 0);
}

void tst_Accessibility::nothingStaleOrTellingOnScreen()
{
    QTest::mouseClick(form->rbNU, Qt::LeftButton);
    QTest::mouseClick(form->rbTL, Qt::LeftButton);
    QTest::mouseClick(form->buFinalAnswer, Qt::LeftButton);
    QTest::mouseClick(form->buNext, Qt::LeftButton);
    // A reader of the screen finds no verdict once "Next" has emptied the labels, and
    // nothing names the question.
    int visible = 0;
    for (const Node &node : tree(QAccessible::queryAccessibleInterface(form.get()))) {
        if (!node.state.invisible) {
            ++visible;
            QVERIFY2(!node.name.contains(QStringLiteral(" about ")), qPrintable(node.name));
        }
        for (const QString &code : codes())
            QVERIFY2(!node.name.contains(code), qPrintable(node.name));
    }
    QVERIFY(visible > 10);
}

void tst_Accessibility::creditsAreAnnouncedWhenTheyOpen()
{
    QTest::mouseClick(form->buCredits, Qt::LeftButton);
    QVERIFY(form->meCredits->isVisible());
    const QString heard = announced(form->client());
    QCOMPARE(heard, form->meCredits->lines().join(u'\n'));
    QVERIFY(heard.contains(QStringLiteral("very helpful book:")));
    QVERIFY(!form->meCredits->hasFocus());
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
