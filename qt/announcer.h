// SPDX-License-Identifier: MIT
// Tells a screen reader news it speaks without moving the focus: an invisible
// notification object that is shown anew for each piece of news. Orca speaks
// a notification when it appears; Qt 6.4 has no announcement event of its own.
#pragma once

#include <QWidget>

namespace brodolan {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    /* speaks `news`, politely where the screen reader allows it; empty news says nothing */
    void announce(const QString& news);

signals:
    /* after each piece of news is told */
    void announced(const QString& news);
};

} // namespace brodolan
