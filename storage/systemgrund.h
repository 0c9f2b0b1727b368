// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// systemgrund.h: the reasons the system gives for a failed file operation, in German.
// Qt words them in English or in the system's language; the player reads German.
#pragma once

#include <QString>

namespace kf {

// The German reason for a system error number (errno). Numbers without a German text of
// ours keep the system's own text.
QString systemGrund(int fehlernummer);

// The same for a reason Qt gave as text (QFileDevice::errorString() and the like), which
// carries no error number: a text that is exactly the system's text for one of the
// numbers we know (or ends in it after ": ") is given in German, any other stays as it is.
QString systemGrund(const QString& text);

}  // namespace kf
