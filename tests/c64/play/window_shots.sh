# The screenshots a window run took that first showed each of its pictures, for sourcing.
#   shots_of DIR            the screenshots window_check.sh took into DIR (shot-N.png), in the
#                           order taken, the next one to look at the first
#   first_shot COMPARE PICTURE COPY
#                           the first screenshot from the next one on that COMPARE finds showing
#                           PICTURE, copied to COPY; the ones after it are the next to look at.
#                           Status 1 when none does.
# Pictures are looked for in the order the run showed them, so a screen that comes twice is
# found the second time in the screenshots after the first.
window_shots=() next_shot=0

shots_of() {
  mapfile -t window_shots < <(ls "$1"/shot-*.png | sort -V)
  next_shot=0
}

first_shot() {
  local one
  while [ "$next_shot" -lt "${#window_shots[@]}" ]; do
    one=${window_shots[next_shot]}
    next_shot=$((next_shot + 1))
    if "$1" "$2" "$one" >/dev/null; then
      cp "$one" "$3"
      return
    fi
  done
  return 1
}
