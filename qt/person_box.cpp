// SPDX-License-Identifier: MIT
#include "person_box.h"

#include <QPainter>

namespace brodolan {

PersonBox::PersonBox(QWidget* parent)
    : QCheckBox(parent)
{
    QPalette readable = palette();
    readable.setColor(QPalette::Disabled, QPalette::WindowText, readable.color(QPalette::Active, QPalette::WindowText));
    setPalette(readable);
}

bool PersonBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void PersonBox::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    if (!hasFocus())
        return;
    /* a plain dotted frame round the whole row, empty or not, seen on every bank colour */
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace brodolan
