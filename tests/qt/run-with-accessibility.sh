#!/usr/bin/env bash
# Runs a widget test program where Qt's bridge to assistive technology is
# active: on X (a private Xvfb), with a D-Bus session of its own and the
# AT-SPI bus started in it, as a desktop with a screen reader has them.
# Usage: run-with-accessibility.sh <program> [arguments...]
set -euo pipefail
if [ -z "${IN_ACCESSIBILITY_SESSION:-}" ]; then
  export IN_ACCESSIBILITY_SESSION=1
  exec dbus-run-session -- "$0" "$@"
fi
# Starts the AT-SPI bus through D-Bus activation and waits for its address.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$@"
