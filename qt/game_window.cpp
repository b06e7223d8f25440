// SPDX-License-Identifier: MIT
#include "game_window.h"

#include "announcer.h"
#include "bank_frame.h"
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

#include <map>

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

/* a raised button drawn in its own colour on every style */
QString ButtonStyle(Rgb rgb)
{
    const QColor colour = ToColor(rgb);
    return QStringLiteral("QPushButton { background-color: %1; border: 2px outset %1; }"
                          "QPushButton:pressed { border-style: inset; }"
                          "QPushButton:focus { border: 2px solid %2; }")
        .arg(colour.name(), colour.darker(300).name());
}

} // namespace

GameWindow::GameWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(ToQString(WindowTitle));
    QIcon icon;
    for (const QString& size : QDir(QStringLiteral(":/icons")).entryList())
        icon.addFile(QStringLiteral(":/icons/") + size);
    setWindowIcon(icon);
    setFixedSize(Pixels(ClientWidth), Pixels(ClientHeight));
    setFont(QFont(ToQString(FontFamily), FontPointSize));
    FillBackground(this, WindowBackground);

    std::map<int, QWidget*> tabOrder;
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
            box->setAccessibleName(ToQString(EmptyPlaceName));  // until a name is shown
            connect(box, &QAbstractButton::toggled, this,
                    [this, slot = control.index](bool ticked) { boxToggled(slot, ticked); });
            widget = m_boxes[control.index] = box;
            break;
        }
        case Kind::Button: {
            auto* button = new QPushButton(ToQString(control.text), this);
            connect(button, &QPushButton::clicked, this, [this, index = control.index] { commandClicked(index); });
            button->setStyleSheet(ButtonStyle(control.background));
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
            if (control.index == 0) {
                text->setAccessibleName(ToQString(LogName));
                m_log = text;
            }
            break;
        }
        }
        widget->setObjectName(ToQString(control.name) + u'_' + QString::number(control.index));
        widget->setGeometry(Pixels(control.left), Pixels(control.top), Pixels(control.width), Pixels(control.height));
        if (control.background.isSet() && control.kind != Kind::Button)
            FillBackground(widget, control.background);
        if (control.hidden)
            widget->hide();
        tabOrder[control.tabOrder] = widget;
    }
    m_announcer = new Announcer(this);
    for (auto next = std::next(tabOrder.begin()); next != tabOrder.end(); ++next)
        setTabOrder(std::prev(next)->second, next->second);

    m_shownLog = m_state.LogText;
    m_log->setPlainText(ToQString(m_shownLog));
    HandleStart(m_state);
    showState();
    tabOrder.begin()->second->setFocus();  // the first control in tab order: the log box
}

void GameWindow::boxToggled(int slot, bool ticked)
{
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
    for (int slot = 0; slot < SlotCount; ++slot) {
        const Slot& shown = m_state.Slots[slot];
        QAbstractButton* box = m_boxes[slot];
        if (shown.label != m_shownLabels[slot]) {
            box->setText(ToQString(shown.label));
            box->setAccessibleName(ToQString(BoxName(m_state, slot)));
            m_shownLabels[slot] = shown.label;
        }
        if (box->isChecked() != shown.tick) {
            const QSignalBlocker quiet(box);
            box->setChecked(shown.tick);
        }
    }
    for (int bank : {LeftBank, RightBank})
        m_frames[bank]->setEnabled(m_state.BankInputEnabled[bank]);
    if (!m_state.MoveEnabled && m_commands[MoveCommand]->hasFocus())
        m_log->setFocus();  // the focus stays on a control that takes input
    m_commands[MoveCommand]->setEnabled(m_state.MoveEnabled);
    if (m_state.LogText != m_shownLog) {
        m_shownLog = m_state.LogText;
        m_log->setPlainText(ToQString(m_shownLog));
        m_log->moveCursor(QTextCursor::End);
        m_log->ensureCursorVisible();
    }
}

} // namespace brodolan
