#!/bin/bash
# The program's windows on a real desktop (Xvfb, openbox, driven by xdotool),
# where stacking, placement and focus can be seen: an owned window stays in
# front of the frame after a click into a graph window, windows open inside
# the frame's client area (below its menus and toolbars), a topmost window
# stays above the program's other windows and only there, and a box belongs to
# the window that asks and gives the focus back to it.
#
# Usage: desktop_rules.sh path/to/orvalis [folder for screenshots]
# Exits 77 (skipped) when Xvfb, openbox, xdotool or xprop is not installed.

set -u
program=${1:?usage: desktop_rules.sh path/to/orvalis [screenshot folder]}
shots=${2:-}
for tool in Xvfb openbox xdotool xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then
    echo "skipped: Xvfb did not start"
    exit 77
fi
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

home="$work/home"
mkdir -p "$home/run" && chmod 700 "$home/run"
HOME=$home XDG_RUNTIME_DIR=$home/run XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
pids+=($!)

failures=0
# check "what" command...: the command must come true within three seconds
# (the window manager answers in its own time).
check() {
    local what=$1
    shift
    for _ in $(seq 30); do
        if "$@"; then
            echo "ok: $what"
            return
        fi
        sleep 0.1
    done
    echo "FAIL: $what"
    failures=$((failures + 1))
}
shot() { [ -n "$shots" ] && command -v import >/dev/null 2>&1 && import -window root "$shots/$1.png"; return 0; }

# The id of the shown window with exactly that name (not one of the excluded ids).
window() {
    local name=$1 exclude=${2:-} id
    for _ in $(seq 60); do
        for id in $(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null); do
            [ "$id" != "$exclude" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
hex() { printf '0x%x' "$1"; }
transient_for() { [ "$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*# //p')" = "$(hex "$2")" ]; }
# True when window $1 is stacked above window $2.
above() {
    local order position=0 first=-1 second=-1
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    for id in $order; do
        [ "$id" = "$(hex "$1")" ] && first=$position
        [ "$id" = "$(hex "$2")" ] && second=$position
        position=$((position + 1))
    done
    [ "$first" -gt "$second" ] && [ "$second" -ge 0 ]
}
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# True when the window lies below the frame's menus and toolbars and on the screen.
in_client_area() {
    local X=0 Y=0 WIDTH=0 HEIGHT=0 SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 1
    [ "$Y" -ge 90 ] && [ "$X" -ge 0 ] && [ $((X + WIDTH)) -le 1600 ] && [ $((Y + HEIGHT)) -le 1000 ]
}
# True when the middle of window $1 lies within window $2.
centred_on() {
    local X=0 Y=0 WIDTH=0 HEIGHT=0 SCREEN WINDOW cx cy
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 1
    cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT / 2))
    eval "$(xdotool getwindowgeometry --shell "$2" 2>/dev/null)" || return 1
    [ "$cx" -ge "$X" ] && [ "$cx" -le $((X + WIDTH)) ] && [ "$cy" -ge "$Y" ] && [ "$cy" -le $((Y + HEIGHT)) ]
}
tools_item() { # opens the Tools menu and picks an item by its keys
    xdotool key --delay 150 alt+t "$@"
}

frame=$(window Orvalis) || { echo "FAIL: the program did not start"; cat "$work/program.log"; exit 1; }
sleep 1.5 # the first graph window maximizes the frame
xdotool type --delay 20 "x^2-1"
xdotool key ctrl+f
sleep 0.5

# Value tables stay in front of the frame after a click into the graph window.
xdotool key ctrl+t
tables=$(window "Value Tables") || tables=0
check "value tables are owned by the frame" transient_for "$tables" "$frame"
check "value tables open inside the frame's client area" in_client_area "$tables"
xdotool mousemove 200 300 click 1 # the graph window's drawing area
check "a click into the graph window activates the frame" active_is "$frame"
check "value tables stay in front of the frame" above "$tables" "$frame"
shot owned-in-front

# The numeric tools open inside the client area, none over the menus.
for item in "p:Point Evaluate" "i:Integral - Derivative" "z:Zeros" "n:Intersection" "Up Return:Scrivel - Untitled"; do
    keys=${item%%:*} name=${item#*:}
    xdotool mousemove 200 300 click 1
    sleep 0.3
    # shellcheck disable=SC2086
    tools_item $keys
    id=$(window "$name") || id=0
    check "$name opens inside the frame's client area" in_client_area "$id"
    check "$name is owned by the frame" transient_for "$id" "$frame"
done
shot tools-placed

# The zeros window is topmost among the program's windows only.
zeros=$(window Zeros)
xdotool windowactivate --sync "$tables" >/dev/null 2>&1
check "the zeros window stays above the value tables" above "$zeros" "$tables"
check "the zeros window is not above other programs" \
    sh -c "! xprop -id $zeros _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE"

# Delete on the complex calculator asks its own question, on the calculator.
xdotool mousemove 200 300 click 1
sleep 0.3
tools_item c
calc=$(window "Complex Calculator") || calc=0
xdotool windowactivate --sync "$calc" >/dev/null 2>&1
sleep 0.3
xdotool key Delete
box=$(window Orvalis "$frame") || box=0
shot clear-all-asked
check "Delete on the calculator asks there" transient_for "$box" "$calc"
check "the question is centred on the calculator" centred_on "$box" "$calc"
xdotool key Escape
check "the calculator has the focus again" active_is "$calc"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
