// SPDX-License-Identifier: MIT
// The Qt game window behind the scenario drivers' protocol, on the offscreen
// platform: clicks and keys go in through Qt Test, the view is read from the
// widgets. One command a line, one answer a line: reset, tick SLOT, press
// INDEX, key tab|space|enter, view (with what the window's announcer told).
#include "announcer.h"
#include "game_window.h"
#include "view_json.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTest>

#include <iostream>
#include <memory>
#include <sstream>

using namespace brodolan;

namespace {

std::unique_ptr<GameWindow> g_window;
std::string g_heard; /* told to a screen reader during the last event */

template <typename T>
T* Widget(const char* name, int index)
{
    return g_window->findChild<T*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
}

void Open()
{
    g_window = std::make_unique<GameWindow>();
    QObject::connect(g_window->findChild<Announcer*>(), &Announcer::announced,
                     [](const QString& news) { g_heard += news.toStdString(); });
    g_window->show();
    QApplication::setActiveWindow(g_window.get());
    if (!QTest::qWaitForWindowActive(g_window.get()))
        std::cerr << "the window did not become active" << std::endl;
}

std::string View()
{
    test::ScreenView view;
    for (int slot = 0; slot < 16; ++slot) {
        auto* box = Widget<QAbstractButton>("Check1", slot);
        view.captions[slot] = box->text().toStdString();
        view.ticks[slot] = box->isChecked();
    }
    for (int bank : {0, 1})
        view.banks[bank] = Widget<QGroupBox>("Frame1", bank)->isEnabled();
    view.move = Widget<QAbstractButton>("Command1", 0)->isEnabled();
    view.log = Widget<QPlainTextEdit>("Text1", 0)->toPlainText().toStdString();
    view.heard = g_heard;
    if (QWidget* focus = QApplication::focusWidget())
        view.focus = focus->objectName().toStdString();
    return test::ToJson(view);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Open();
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream in(line);
        std::string verb, argument;
        in >> verb >> argument;
        std::string answer = "ok";
        if (verb != "view")
            g_heard.clear();
        if (verb == "reset") {
            g_window.reset();
            Open();
        } else if (verb == "tick" || verb == "press") {
            QTest::mouseClick(Widget<QAbstractButton>(verb == "tick" ? "Check1" : "Command1", std::stoi(argument)),
                              Qt::LeftButton);
        } else if (verb == "key") {
            const Qt::Key key = argument == "tab" ? Qt::Key_Tab : argument == "space" ? Qt::Key_Space : Qt::Key_Return;
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : g_window.get(), key);
        } else if (verb == "view") {
            answer = View();
        } else {
            answer = "error: " + line;
        }
        QCoreApplication::processEvents();
        std::cout << answer << std::endl;
    }
    return 0;
}
