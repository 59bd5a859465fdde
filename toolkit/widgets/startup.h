// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

class QApplication;

namespace toolkit {

// Puts a desktop program in the language chosen on its command line
// ("--lang es") or else in the system's. Returns the exit code when the
// program must stop at once: after its usage for "--help", or after saying
// what is wrong with the command line.
std::optional<int> startInChosenLanguage(QApplication &application);

} // namespace toolkit
