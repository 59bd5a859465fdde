// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <string>

namespace colourbench {

// Memory is measured in a fresh process for each case: this executable run
// again with --memory_case=CASE, which prints its readings and ends.
//   rest:PROGRAM        the program's window shown and painted, at rest, and
//                       how long the first window of the process took
//   rest:floor:PROGRAM  the bare window of the program's size, likewise
//   use:PROGRAM:N1:N2   the program's window after N1 random actions, then
//                       after N2 in all
const char *memoryCaseArgument(int argc, char **argv);
int runMemoryCase(const QString &memoryCase);

// Runs a case in a child process; its readings by name (kibibytes), or
// nothing when the child failed.
std::optional<std::map<std::string, double>> measureInChild(const QString &memoryCase);

// The peak resident memory of this process so far, in kibibytes.
double peakResidentKib();

} // namespace colourbench
