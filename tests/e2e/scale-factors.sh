#!/bin/sh
# Starts the real program with scale factors no window can be drawn at: each
# must give one line of warning on standard error and show the window, as
# at 1. Runs inside an X server (xvfb-run). Usage: scale-factors.sh <wexel> <scratch folder>
wexel=$1
work=$2
failures=0
rm -rf "$work" && mkdir -p "$work/runtime" && chmod 700 "$work/runtime" || exit 1
for factor in 0 -1 nan inf 1e9 abc; do
    QT_SCALE_FACTOR=$factor QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" \
        XDG_RUNTIME_DIR="$work/runtime" \
        "$wexel" 2> "$work/err" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Wexel 5\.5$' | head -n 1)
    geometry=$(test -n "$window" && xdotool getwindowgeometry --shell "$window" | grep WIDTH)
    kill "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
    lines=$(grep -c '' "$work/err")
    warned=$(grep -c "^wexel: QT_SCALE_FACTOR \"$factor\" is not a scale factor from 0.25 to 8; the window is drawn at 1\$" "$work/err")
    # The window as at ratio 1: 396 pixels wide.
    if [ -z "$window" ] || [ "$geometry" != "WIDTH=396" ] || [ "$lines" != 1 ] || [ "$warned" != 1 ]; then
        echo "QT_SCALE_FACTOR=$factor: window '$window' ($geometry), standard error:" >&2
        cat "$work/err" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" = 0 ] && echo "every scale factor showed the window with one warning"
[ "$failures" = 0 ]
