LAYOUT $0801: main ENDL
CODE main
  JSR nosuch|play
ENDC
