// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// ordner.h: where the file dialogs start.
#pragma once

#include <QString>

// The player's documents folder, or their home folder when there is none – never the folder
// the program happened to be started in.
QString dokumentenOrdner();
