// SPDX-License-Identifier: MIT
#include "bank_frame.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace brodolan {

void BankFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The border starts half a text line down, so the caption sits centred on its top edge.
    const QRect border = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, border, palette(), true, 1, 0);

    const int inset = metrics.averageCharWidth();
    // The caption starts one average character in and is one character wider than its text.
    // Filling it with the background first hides the border line under the title.
    const QRect caption(inset, 0, metrics.horizontalAdvance(title()) + inset, metrics.height());
    painter.fillRect(caption, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), title(), foregroundRole());
}

} // namespace brodolan
