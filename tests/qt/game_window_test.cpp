// SPDX-License-Identifier: MIT
// The real game window, driven by mouse clicks and keys on the offscreen platform.
#include "announcer.h"
#include "commands.h"
#include "game_window.h"
#include "player_events.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include <memory>
#include <vector>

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

    /* what a screen reader does to a box: its own Toggle action, no click */
    void toggleByAssistiveTool(int slot)
    {
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box(slot));
        QVERIFY(access && access->actionInterface());
        access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        verifyShowsTheRecord();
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

    // The title bar and the task bar show these.
    void windowCarriesItsTitleAndIcon()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Веслорид"));
        // drawn at the title bar's and the task switcher's sizes, not scaled
        const QList<QSize> sizes = window->windowIcon().availableSizes();
        for (int size : {16, 32})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        verifyShowsTheRecord();
    }

    // The record is the one truth: the player cannot type into the log, and
    // after a long game its newest line is in view.
    void logIsReadOnlyAndShowsItsNewestLine()
    {
        QApplication::setActiveWindow(window.get());
        log()->setFocus();
        QTest::keyClicks(log(), QStringLiteral("abc"));
        QCOMPARE(log()->toPlainText(), Shown(RulesText));
        clickAll("2 6 M 10 M 2 3 M 11 M 0 1 M 10 M 2 3 M 11 M 3 4 M 10 M 2 5 M 10 M 2 7 M");
        const QTextBlock last = log()->document()->lastBlock().previous();
        QVERIFY(last.text().startsWith(QStringLiteral("Поздравления!")));
        const QRect line = log()->cursorRect(QTextCursor(last));
        QVERIFY2(log()->viewport()->rect().contains(line), "the congratulation is out of view");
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
        QSignalSpy heard(window->findChild<Announcer*>(), &Announcer::announced);
        box(12)->setChecked(true);
        QVERIFY(!box(12)->isChecked());
        QCOMPARE(heard.value(0).value(0).toString(), FromUtf8(OtherBankNews));
        box(0)->toggle();
        QVERIFY(window->state().Slots[0].tick);
        verifyShowsTheRecord();
    }

    // The news reaches Orca as a notification that is shown anew; it must take
    // neither the focus nor any room on the screen.
    void newsIsANotificationThatTakesNoFocusAndNoRoom()
    {
        auto* news = window->findChild<Announcer*>();
        QCOMPARE(QAccessible::queryAccessibleInterface(news)->role(), QAccessible::Notification);
        clickAll("0 1 M");
        QVERIFY(news->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(news)->text(QAccessible::Name),
                 QStringLiteral("1 Полицай Затворник"));
        QCOMPARE(news->size(), QSize(0, 0));
        QCOMPARE(QApplication::focusWidget(), button(MoveCommand));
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

    // Every control stands where the design puts it, in its colour and font:
    // the design written out here in pixels (15 twips each), not read from
    // the table the window is built from.
    void controlsFollowTheDesign()
    {
        struct Expected {
            const char* name;
            int index;
            QRect place;
            QColor colour;  /* invalid: the style's own */
            QString text;
            bool hidden = false;
        };
        std::vector<Expected> design = {
            {"Label1", 0, {40, 0, 393, 25}, QColor(255, 192, 128), QStringLiteral("Бродолан")},
            {"Frame1", 0, {24, 40, 153, 185}, QColor(128, 255, 128), QStringLiteral("Ляв бряг")},
            {"Frame1", 1, {312, 40, 153, 185}, QColor(128, 255, 255), QStringLiteral("Десен бряг")},
            {"Command1", 0, {192, 48, 105, 25}, QColor(0, 255, 0), QStringLiteral("Мести")},
            {"Command1", 1, {192, 200, 105, 25}, QColor(255, 0, 0), QStringLiteral("Чисти")},
            {"List1", 0, {224, 88, 73, 80}, QColor(), QString(), true},
            {"Text1", 0, {16, 256, 457, 137}, QColor(), QString()},
            {"Text1", 1, {32, 320, 449, 121}, QColor(), QString(), true},
        };
        for (int i = 0; i < 16; ++i)  /* in their frame, one under the other */
            design.push_back({"Check1", i, {8, 20 * (i % 8 + 1), 137, 20},
                              i < 8 ? QColor(0, 192, 0) : QColor(0, 192, 192), QString()});

        QCOMPARE(window->size(), QSize(487, 400));
        QCOMPARE(window->palette().color(window->backgroundRole()), QColor(192, 192, 255));
        for (const Expected& c : design) {
            auto* widget = control<QWidget>(c.name, c.index);
            const QString name = widget->objectName();
            QCOMPARE(widget->geometry(), c.place);
            QCOMPARE(widget->isHidden(), c.hidden);
            QCOMPARE(widget->font().family(), QStringLiteral("Times New Roman"));
            QCOMPARE(widget->font().pointSize(), 12);
            QVERIFY2(!widget->font().bold(), qPrintable(name));
            if (!c.text.isEmpty())
                QCOMPARE(widget->property(qstrcmp(c.name, "Frame1") == 0 ? "title" : "text").toString(), c.text);
            if (!c.colour.isValid())
                continue;
            const QImage image = widget->grab().toImage();
            const QColor drawn = image.pixelColor(image.width() - 5, image.height() / 2);  // clear of text and borders
            QVERIFY2(drawn == c.colour, qPrintable(name + u' ' + drawn.name()));
        }
        QCOMPARE(control<QLabel>("Label1", 0)->alignment(), Qt::AlignCenter);
        QVERIFY(control<QPlainTextEdit>("Text1", 0)->isReadOnly());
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
