#pragma once

namespace toolkit {

// Settles, before the application object exists, how its event loop runs:
// Qt's own Unix loop, which wakes itself once for any number of events
// posted in a row, rather than the GLib loop, which makes a system call for
// each one (a click that shows two controls and redraws the ray posts about
// seven). The programs need nothing that only the GLib loop gives. A choice
// the user has made in the environment stands.
void prepareApplication();

} // namespace toolkit
