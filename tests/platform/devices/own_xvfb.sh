# An X server of a window test's own, for sourcing: start_own_xvfb [WxH] starts it (a screen of
# 1280 x 1024 unless given) and sets DISPLAY and XAUTHORITY for the clients; stop_own_xvfb takes
# it down and waits until it has gone. The
# sourcing script provides fail MESSAGE, which must not return.
#
# Xvfb takes the first display number it can really listen on and writes it to -displayfd once
# it accepts connections, so tests started side by side never pick the same number, nor one whose
# server is still going away, and a busy server is waited for however long it takes to start.
# The server is given a key (xauth), which only this test's clients hold, and -noreset: by
# default an X server starts afresh whenever its last client leaves, and a client connecting
# while it does so is turned away (the test's own look for the window, coming and going before
# the program has connected, would otherwise make the program's first connection fail).
own_xvfb_pid="" own_xvfb_dir=""

start_own_xvfb() {
  local cookie number dir screen=${1:-1280x1024}
  dir=$(mktemp -d) && mkfifo "$dir/display" && touch "$dir/server" "$dir/client" && cookie=$(mcookie) ||
    fail "no scratch folder for Xvfb"
  own_xvfb_dir=$dir
  xauth -q -f "$dir/server" add :0 . "$cookie" || fail "xauth could not write the server's key"
  exec 4<>"$dir/display"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset -auth "$dir/server" \
    3>"$dir/display" 4<&- >"$dir/xvfb.log" 2>&1 &
  own_xvfb_pid=$!
  read -r -t 60 number <&4 || { exec 4<&-; cat "$dir/xvfb.log" >&2; fail "Xvfb gave no display within 60s"; }
  exec 4<&-
  export DISPLAY=:$number XAUTHORITY=$dir/client
  xauth -q add "$DISPLAY" . "$cookie" || fail "xauth could not write the clients' key"
}

stop_own_xvfb() {
  if [ -n "$own_xvfb_pid" ]; then
    kill "$own_xvfb_pid" 2>/dev/null
    wait "$own_xvfb_pid" 2>/dev/null
  fi
  [ -n "$own_xvfb_dir" ] && rm -rf "$own_xvfb_dir"
  own_xvfb_pid="" own_xvfb_dir=""
}
