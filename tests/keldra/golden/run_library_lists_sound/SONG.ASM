LAYOUT $0801: main sound notes ENDL
@sound
CODE main JSR sound|play RTS ENDC
