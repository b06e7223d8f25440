// SPDX-License-Identifier: MIT
// The real game window, driven by mouse clicks and keys on the offscreen platform.
#include "commands.h"
#include "control_table.h"
#include "game_window.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace brodolan;

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

/* what a text box shows for a CR LF text */
QString Shown(std::string_view text)
{
    return FromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

class GameWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GameWindow> window;

    template <typename T>
    T* control(const char* name, int index)
    {
        T* found = window->findChild<T*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
        if (!found)
            qFatal("no control %s_%d", name, index);
        return found;
    }
    QCheckBox* box(int slot) { return control<QCheckBox>("Check1", slot); }
    QPushButton* button(int index) { return control<QPushButton>("Command1", index); }
    QGroupBox* frame(int bank) { return control<QGroupBox>("Frame1", bank); }
    QPlainTextEdit* log() { return control<QPlainTextEdit>("Text1", 0); }

    /* clicks boxes by slot number, "M" for Move and "C" for Clear */
    void clickAll(const QString& events)
    {
        for (const QString& event : events.split(u' ', Qt::SkipEmptyParts)) {
            if (event == u"M")
                QTest::mouseClick(button(MoveCommand), Qt::LeftButton);
            else if (event == u"C")
                QTest::mouseClick(button(ClearCommand), Qt::LeftButton);
            else
                QTest::mouseClick(box(event.toInt()), Qt::LeftButton);
            verifyShowsTheRecord();
        }
    }

    /* every control that shows the record agrees with it */
    void verifyShowsTheRecord()
    {
        const CrossingState& state = window->state();
        for (int slot = 0; slot < SlotCount; ++slot) {
            QCOMPARE(box(slot)->text(), FromUtf8(state.Slots[slot].label));
            QCOMPARE(box(slot)->isChecked(), state.Slots[slot].tick);
        }
        for (int bank : {LeftBank, RightBank})
            QCOMPARE(frame(bank)->isEnabled(), state.BankInputEnabled[bank]);
        QCOMPARE(button(MoveCommand)->isEnabled(), state.MoveEnabled);
        QCOMPARE(log()->toPlainText(), Shown(state.LogText));
    }

    QStringList captions(int bank)
    {
        QStringList shown;
        for (int p = 0; p < PersonCount; ++p)
            shown << box(SlotOf(p, bank))->text();
        return shown;
    }

private slots:
    void init()
    {
        window = std::make_unique<GameWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    // What a player sees first: everyone on the left, the rules, Move ready.
    void opensOnTheLeftBankWithTheRules()
    {
        QStringList names;
        for (std::string_view name : PersonNames)
            names << FromUtf8(name);
        QCOMPARE(captions(LeftBank), names);
        QCOMPARE(captions(RightBank), QStringList(PersonCount, QString()));
        QVERIFY(frame(LeftBank)->isEnabled());
        QVERIFY(!frame(RightBank)->isEnabled());
        QVERIFY(button(MoveCommand)->isEnabled());
        QCOMPARE(log()->toPlainText(), Shown(RulesText));
        QCOMPARE(window->windowTitle(), QStringLiteral("Веслорид"));
        QCOMPARE(window->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
        verifyShowsTheRecord();
    }

    void clickedCrossingMovesTheNamesAndWritesTheLog()
    {
        clickAll("6 2 M");
        QCOMPARE(log()->toPlainText(), QStringLiteral("1 Баща Син нисък \n"));
        QCOMPARE(box(2)->text(), QString());
        QCOMPARE(box(6)->text(), QString());
        QCOMPARE(box(10)->text(), QStringLiteral("Баща"));
        QCOMPARE(box(14)->text(), QStringLiteral("Син нисък"));
        QVERIFY(!frame(LeftBank)->isEnabled());
        QVERIFY(frame(RightBank)->isEnabled());
    }

    // The box flips under the mouse; the record must flip it back on screen.
    void thirdClickIsRefusedOnScreen()
    {
        clickAll("0 1 4");
        QVERIFY(!box(4)->isChecked());
        QCOMPARE(window->state().TickCount, 2);
        clickAll("1 4");
        QVERIFY(box(4)->isChecked());
    }

    void disabledBankAndMoveTakeNoClicks()
    {
        const CrossingState before = window->state();
        clickAll("8 12");
        QVERIFY(window->state() == before);
        clickAll("0 M");  // the prisoner is left alone: blocked
        QVERIFY(!button(MoveCommand)->isEnabled());
        const CrossingState blocked = window->state();
        clickAll("9 M");
        QVERIFY(window->state().Slots[9].tick);
        QCOMPARE(window->state().StepCount, blocked.StepCount);
        QCOMPARE(log()->toPlainText(), QStringLiteral("1 Полицай \nЗатворник без надзор!\n"));
    }

    void emptyBoxCanBeClicked()
    {
        clickAll("2 6 M 10 M 6");
        QCOMPARE(box(6)->text(), QString());
        QVERIFY(box(6)->isChecked());
    }

    void wholeGameWonByClicksThenCleared()
    {
        clickAll("2 6 M 10 M 2 3 M 11 M 0 1 M 10 M 2 3 M 11 M 3 4 M 10 M 2 5 M 10 M 2 7");
        QVERIFY(button(MoveCommand)->isEnabled());
        clickAll("M");
        QVERIFY(!button(MoveCommand)->isEnabled());
        QVERIFY(log()->toPlainText().endsWith(
            QStringLiteral("13 Баща Син висок \nПоздравления! Всички са на отсрещния бряг.\n")));
        QCOMPARE(captions(LeftBank), QStringList(PersonCount, QString()));

        clickAll("C");
        QVERIFY(button(MoveCommand)->isEnabled());
        QCOMPARE(log()->toPlainText(), QString());
        QCOMPARE(box(0)->text(), QStringLiteral("Полицай"));
        QVERIFY(frame(LeftBank)->isEnabled());
        QVERIFY(!frame(RightBank)->isEnabled());
    }

    // Tab walks the controls in the designed order; Space ticks and presses.
    void keyboardAloneMakesACrossing()
    {
        QApplication::setActiveWindow(window.get());
        log()->setFocus();
        QTRY_VERIFY(log()->hasFocus());
        const auto press = [](Qt::Key key, int times = 1) {
            for (int i = 0; i < times; ++i)
                QTest::keyClick(QApplication::focusWidget(), key);
        };
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button(ClearCommand));
        press(Qt::Key_Tab, 3);
        QCOMPARE(QApplication::focusWidget(), box(2));
        press(Qt::Key_Space);
        press(Qt::Key_Tab, 4);
        QCOMPARE(QApplication::focusWidget(), box(6));
        press(Qt::Key_Space);
        press(Qt::Key_Tab, 2);  // past the tall son; the right bank takes no focus
        QCOMPARE(QApplication::focusWidget(), button(MoveCommand));
        press(Qt::Key_Space);
        QCOMPARE(log()->toPlainText(), QStringLiteral("1 Баща Син нисък \n"));
        verifyShowsTheRecord();
    }

    /* what a screen reader does to a box: its own Toggle action, no click */
    void toggleByAssistiveTool(int slot)
    {
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box(slot));
        QVERIFY(access && access->actionInterface());
        access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        verifyShowsTheRecord();
    }

    // A screen reader's Toggle never clicks: the window must hear the change itself.
    void assistiveToggleReachesTheGame()
    {
        toggleByAssistiveTool(2);
        toggleByAssistiveTool(6);
        QCOMPARE(window->state().TickCount, 2);
        toggleByAssistiveTool(4);  // the third is refused on screen and in the record
        QVERIFY(!box(4)->isChecked());
        QCOMPARE(window->state().TickCount, 2);
        toggleByAssistiveTool(10);  // the right bank takes no input
        QVERIFY(!box(10)->isChecked());
        QAccessible::queryAccessibleInterface(button(MoveCommand))->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());  // an animated click, a moment later
        QTRY_COMPARE(log()->toPlainText(), QStringLiteral("1 Баща Син нисък \n"));
        verifyShowsTheRecord();
    }

    // Whatever changes a check mark outside the mouse, the record follows or puts it back.
    void programmaticToggleIsRefusedOnADisabledBank()
    {
        box(12)->setChecked(true);
        QVERIFY(!box(12)->isChecked());
        box(0)->toggle();
        QVERIFY(window->state().Slots[0].tick);
        verifyShowsTheRecord();
    }

    // A Space straight after start must not run Clear and wipe the rules unread.
    void opensWithTheFocusOnTheLog()
    {
        QApplication::setActiveWindow(window.get());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(log()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(log()->toPlainText(), Shown(RulesText));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(log()->toPlainText(), Shown(RulesText));
    }

    void enterPressesTheFocusedButton()
    {
        QApplication::setActiveWindow(window.get());
        clickAll("2 3");
        button(MoveCommand)->setFocus();
        QTest::keyClick(button(MoveCommand), Qt::Key_Return);
        QCOMPARE(log()->toPlainText(), QStringLiteral("1 Баща Майка \n"));
        button(ClearCommand)->setFocus();
        QTest::keyClick(button(ClearCommand), Qt::Key_Enter);
        QCOMPARE(log()->toPlainText(), QString());
        QCOMPARE(box(2)->text(), QStringLiteral("Баща"));
        verifyShowsTheRecord();
    }

    // A screen reader must not meet an unnamed box, a nameless bank or log.
    void everyControlHasASpokenName()
    {
        const auto name = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        QCOMPARE(name(box(2)), QStringLiteral("Баща"));
        QCOMPARE(name(box(10)), QStringLiteral("Празно място"));
        clickAll("2 6 M");
        QCOMPARE(name(box(2)), QStringLiteral("Празно място"));
        QCOMPARE(name(box(10)), QStringLiteral("Баща"));
        QCOMPARE(box(2)->text(), QString());
        QCOMPARE(name(frame(LeftBank)), QStringLiteral("Ляв бряг"));
        QCOMPARE(name(frame(RightBank)), QStringLiteral("Десен бряг"));
        QCOMPARE(name(button(MoveCommand)), QStringLiteral("Мести"));
        QCOMPARE(name(button(ClearCommand)), QStringLiteral("Чисти"));
        QCOMPARE(name(log()), QStringLiteral("Дневник на прекосяванията"));
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(log())->textInterface();
        QVERIFY(text->text(0, text->characterCount()).contains(QStringLiteral("1 Баща Син нисък")));
    }

    // Every control stands where the design puts it, in its colour and font.
    void controlsFollowTheDesign()
    {
        QCOMPARE(window->size(), QSize(487, 400));
        QCOMPARE(window->palette().color(window->backgroundRole()), QColor(192, 192, 255));
        for (const Control& c : ControlTable) {
            auto* widget = control<QWidget>(std::string(c.name).c_str(), c.index);
            const QString name = widget->objectName();
            QCOMPARE(widget->geometry(), QRect(Pixels(c.left), Pixels(c.top), Pixels(c.width), Pixels(c.height)));
            QCOMPARE(widget->isHidden(), c.hidden);
            QCOMPARE(widget->font().family(), QStringLiteral("Times New Roman"));
            QCOMPARE(widget->font().pointSize(), 12);
            QVERIFY2(!widget->font().bold(), qPrintable(name));
            if (!c.text.empty() && c.kind != Kind::TextBox)
                QCOMPARE(widget->property(c.kind == Kind::Frame ? "title" : "text").toString(), FromUtf8(c.text));
            if (!c.background.isSet())
                continue;
            const QColor expected(c.background.red, c.background.green, c.background.blue);
            const QImage image = widget->grab().toImage();
            const QColor drawn = image.pixelColor(image.width() - 5, image.height() / 2);  // clear of text and borders
            QVERIFY2(drawn == expected, qPrintable(name + u' ' + drawn.name()));
        }
        QCOMPARE(control<QLabel>("Label1", 0)->alignment(), Qt::AlignCenter);
    }

    // Times New Roman, or its metric twin, with Cyrillic letters.
    void fontHasCyrillic()
    {
        const QFontInfo info(box(0)->font());
        QVERIFY2(info.family() == u"Times New Roman" || info.family() == u"Liberation Serif", qPrintable(info.family()));
        QVERIFY(QFontMetrics(box(0)->font()).inFont(QChar(0x0411)));  // Б
    }

    void tabOrderFollowsTheDesign()
    {
        QList<QWidget*> expected = {log(), button(ClearCommand)};
        for (int slot = 0; slot < SlotCount; ++slot)
            expected << box(slot);
        expected << button(MoveCommand);
        QWidget* at = log();
        for (QWidget* next : expected.mid(1)) {
            do
                at = at->nextInFocusChain();
            while (at->focusPolicy() == Qt::NoFocus || !at->isVisibleTo(window.get()));
            QCOMPARE(at, next);
        }
    }

    void hiddenControlsHoldTheNamesAndTheQuote()
    {
        auto* names = control<QListWidget>("List1", 0);
        QCOMPARE(names->count(), PersonCount);
        for (int p = 0; p < PersonCount; ++p)
            QCOMPARE(names->item(p)->text(), FromUtf8(PersonNames[p]));
        QVERIFY(control<QPlainTextEdit>("Text1", 1)->toPlainText().startsWith(QStringLiteral("Неприятното")));
        QVERIFY(names->isHidden());
    }
};

QTEST_MAIN(GameWindowTest)
#include "game_window_test.moc"
