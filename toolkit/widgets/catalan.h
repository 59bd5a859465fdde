// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace toolkit {

// Makes the texts that Qt itself shows (standard buttons, the text box's
// context menu) Catalan, like the rest of the window, from Qt's own Catalan
// translation. Returns whether the translation was found.
bool useCatalan(QCoreApplication &application);

} // namespace toolkit
