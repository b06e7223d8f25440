// SPDX-License-Identifier: MIT
#include "person_box.h"

namespace brodolan {

bool PersonBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

} // namespace brodolan
