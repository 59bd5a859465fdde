// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QMenuBar;

namespace toolkit {

class WindowZoom;

// The menu that both windows add after their own: zoom in, zoom out, the
// normal size, and the colours in words on screen (the returned item, for
// the window to show or hide its words as it is checked). On the desktop
// the zoom items answer Ctrl with +, - and 0; in a browser those keys stay
// the browser's own zoom.
QAction *addViewMenu(QMenuBar *bar, WindowZoom &zoom);

} // namespace toolkit
