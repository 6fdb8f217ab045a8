LAYOUT $0801: main ENDL
CODE main
  foo ENDC
