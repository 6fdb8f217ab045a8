LAYOUT $0801: main ENDL
; the sound routines
@sound
CODE main JSR sound|play RTS ENDC
