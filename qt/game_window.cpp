// SPDX-License-Identifier: MIT
#include "game_window.h"

#include "announcer.h"
#include "bank_frame.h"
#include "command_button.h"
#include "commands.h"
#include "control_table.h"
#include "person_box.h"
#include "player_events.h"

#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace brodolan {
namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QColor ToColor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void FillBackground(QWidget* widget, Rgb rgb)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), ToColor(rgb));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

GameWindow::GameWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(ToQString(WindowTitle));
    QIcon icon;
    // Every file under :/icons goes into one icon, which gives the window one image for each size
    // provided.
    for (const QString& size : QDir(QStringLiteral(":/icons")).entryList())
        icon.addFile(QStringLiteral(":/icons/") + size);
    setWindowIcon(icon);
    setFixedSize(Pixels(ClientWidth), Pixels(ClientHeight));
    setFont(QFont(ToQString(FontFamily), FontPointSize));
    FillBackground(this, WindowBackground);

    std::array<QWidget*, ControlCount> widgets{};
    // Controls are built in table order. A person box is parented to m_frames[BankOfSlot], which
    // is still null until its frame has been built, so frames must come before their boxes in the
    // table.
    for (const Control& control : ControlTable) {
        QWidget* widget = nullptr;
        switch (control.kind) {
        case Kind::Label: {
            auto* label = new QLabel(ToQString(control.text), this);
            label->setAlignment(Qt::AlignCenter);
            widget = label;
            break;
        }
        case Kind::Frame:
            widget = m_frames[control.index] = new BankFrame(ToQString(control.text), this);
            break;
        case Kind::PersonBox: {
            auto* box = new PersonBox(m_frames[BankOfSlot(control.index)]);
            connect(box, &QAbstractButton::toggled, this,
                    [this, slot = control.index](bool ticked) { boxToggled(slot, ticked); });
            widget = m_boxes[control.index] = box;
            break;
        }
        case Kind::Button: {
            auto* button = new CommandButton(ToQString(control.text), ToColor(control.background), this);
            connect(button, &QPushButton::clicked, this, [this, index = control.index] { commandClicked(index); });
            button->setAutoDefault(true);  // Enter presses a focused button, as Space does
            widget = m_commands[control.index] = button;
            break;
        }
        case Kind::List: {
            auto* list = new QListWidget(this);
            for (std::string_view name : PersonNames)
                list->addItem(ToQString(name));
            widget = list;
            break;
        }
        case Kind::TextBox: {
            auto* text = new QPlainTextEdit(ToQString(control.text), this);
            text->setReadOnly(true);
            text->setTabChangesFocus(true);
            text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            widget = text;
            // Only TextBox 0 is the log that showState rewrites. Any other text box keeps its
            // design text.
            if (control.index == 0) {
                text->setAccessibleName(ToQString(LogName));
                m_log = text;
            }
            break;
        }
        }
        // Names such as "Check1_3" or "Command1_0" are what SolutionPlayer looks controls up by,
        // so these must match SolutionClicks' indices.
        widget->setObjectName(ToQString(control.name) + u'_' + QString::number(control.index));
        widget->setGeometry(Pixels(control.left), Pixels(control.top), Pixels(control.width), Pixels(control.height));
        // Buttons paint themselves in their own colour, so only other kinds get a filled palette.
        if (control.background.isSet() && control.kind != Kind::Button)
            FillBackground(widget, control.background);
        if (control.hidden)
            widget->hide();
        // A widget's position here is its control's position in ControlTable, which is what
        // TabOrder holds.
        widgets[&control - ControlTable.data()] = widget;
    }
    m_announcer = new Announcer(this);
    m_focusAfterMove = widgets[FocusAfterMoveTurnsOff];
    // Linking each control to the next in TabOrder, pairwise, gives the whole chain.
    for (std::size_t i = 1; i < TabOrder.size(); ++i)
        setTabOrder(widgets[TabOrder[i - 1]], widgets[TabOrder[i]]);

    HandleStart(m_state);
    // The first update of m_shown writes every caption and the log, since nothing counts as shown
    // yet.
    showState();
    widgets[TabOrder.front()]->setFocus();  // the first control in tab order: the log box
}

void GameWindow::boxToggled(int slot, bool ticked)
{
    // The record changes first, then the controls are redrawn, and only then is the news
    // announced. A refused tick is therefore already undone on screen when it is spoken.
    const std::string news = PlayerChangedTick(m_state, slot, ticked);
    showState();
    m_announcer->announce(ToQString(news));
}

void GameWindow::commandClicked(int index)
{
    const std::string news = PlayerPressed(m_state, index);
    showState();
    m_announcer->announce(ToQString(news));
}

void GameWindow::showState()
{
    m_shown.update(
        m_state,
        [this](int slot) {
            m_boxes[slot]->setText(ToQString(m_state.Slots[slot].label));
            m_boxes[slot]->setAccessibleName(ToQString(BoxName(m_state, slot)));
        },
        [this] {
            m_log->setPlainText(ToQString(m_state.LogText));
            // The rules text is shown from its first line; any later log scrolls to its newest
            // line.
            m_log->moveCursor(LogShownFromStart(m_state) ? QTextCursor::Start : QTextCursor::End);
            m_log->ensureCursorVisible();
        });
    for (int slot = 0; slot < SlotCount; ++slot) {
        QAbstractButton* box = m_boxes[slot];
        // Only boxes that differ are set, and with their signals blocked, so setChecked does not
        // re-enter boxToggled.
        if (box->isChecked() != m_state.Slots[slot].tick) {
            const QSignalBlocker quiet(box);
            box->setChecked(m_state.Slots[slot].tick);
        }
    }
    for (int bank : {LeftBank, RightBank})
        m_frames[bank]->setEnabled(m_state.BankInputEnabled[bank]);
    // Order matters here: the focus moves while Move still has it, before Move is disabled below.
    if (!m_state.MoveEnabled && m_commands[MoveCommand]->hasFocus())
        m_focusAfterMove->setFocus();  // the focus stays on a control that takes input
    m_commands[MoveCommand]->setEnabled(m_state.MoveEnabled);
}

} // namespace brodolan
