// SPDX-License-Identifier: MIT
#include "command_button.h"

#include <QPainter>
#include <qdrawutil.h>

namespace brodolan {

CommandButton::CommandButton(const QString& text, const QColor& colour, QWidget* parent)
    : QPushButton(text, parent)
    , m_colour(colour)
{
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A palette built from the one colour supplies the light and dark shades of the edge, and
    // isDown() sinks the panel.
    const QPalette shades(m_colour);
    qDrawShadePanel(&painter, rect(), shades, isDown(), 2, &shades.brush(QPalette::Button));
    if (hasFocus()) {
        // A 2-pixel pen on a rectangle moved in by one pixel keeps the whole focus frame inside
        // the button.
        painter.setPen(QPen(m_colour.darker(300), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // The text follows the sunken panel one pixel right and down. Its colour comes from the
    // widget's palette, using the disabled group while the button is disabled.
    painter.drawText(rect().translated(isDown() ? 1 : 0, isDown() ? 1 : 0), Qt::AlignCenter, text());
}

} // namespace brodolan
