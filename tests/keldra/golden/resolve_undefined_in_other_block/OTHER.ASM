LAYOUT $0801: main sound ENDL
CODE main  JSR sound|play  JSR sound|nosuch  RTS  ENDC
CODE sound play: RTS ENDC
