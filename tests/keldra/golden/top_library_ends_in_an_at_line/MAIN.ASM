LAYOUT $0801: main tune ENDL
@a
CODE main JSR tune RTS ENDC
