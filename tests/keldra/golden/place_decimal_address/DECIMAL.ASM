; 0801 without "$" is decimal 801, that is $0321; 2049 is $0801.
LAYOUT 0801: main 2049: tail ENDL
CODE main LDA #0 RTS ENDC
CODE tail RTS ENDC
