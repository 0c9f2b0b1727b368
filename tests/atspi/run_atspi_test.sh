#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pragwerk
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test script (atspi_spiel.py unless another is named) in a private D-Bus session, with
# Debian's Python (where python3-pyatspi lives), and kills whatever is left after 60 seconds
# (or SECONDS). Usage: run_atspi_test.sh PROGRAM [SCRIPT [SECONDS]]
set -u
hier=$(cd "$(dirname "$0")" && pwd)
fehlt=()
for befehl in timeout dbus-run-session dbus-daemon; do
  command -v "$befehl" >/dev/null 2>&1 || fehlt+=("$befehl")
done
[ -x /usr/bin/python3 ] || fehlt+=(/usr/bin/python3)
if [ ${#fehlt[@]} -gt 0 ]; then
  echo "FAILED: missing ${fehlt[*]}; run: bash scripts/setup.sh" >&2
  exit 1
fi
# Never the user's own accessibility bus, display or session.
unset AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY SESSION_MANAGER
# timeout sends its signal to the whole process group: the session's bus, Xvfb, openbox, the
# AT-SPI bus launcher and the program all end with it.
skript=${2:-atspi_spiel.py}
frist=${3:-60}
# Python keeps no compiled copies beside the scripts: the source tree stays as it is.
export PYTHONDONTWRITEBYTECODE=1
timeout --kill-after=5 "$frist" dbus-run-session -- /usr/bin/python3 "$hier/$skript" "$1"
status=$?
if [ $status -eq 124 ] || [ $status -eq 137 ]; then
  echo "FAILED: $skript did not finish within $frist seconds" >&2
fi
exit $status
