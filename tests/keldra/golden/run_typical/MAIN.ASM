LAYOUT $0801: main ENDL CODE main loop: INC $D020 JMP loop ENDC
