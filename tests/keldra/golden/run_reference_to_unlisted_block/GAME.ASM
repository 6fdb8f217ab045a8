; sound is offered by the library but not listed in LAYOUT, so its text is
; skipped and the reference names no block.
LAYOUT $0801: main $0900: beep ENDL
@sound
CODE main JSR beep JSR sound|play RTS ENDC
