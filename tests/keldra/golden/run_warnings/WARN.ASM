; A constant without "#" warns; x and main|t are never used.
LAYOUT $0801: main ENDL
CONSTB limit = 40
ALIASB x = 1
ALIASB y = 2
ALIASW z = y + $D000
CODE main
       ALIASB t = 3
       LDA limit
       STA z
       RTS
ENDC
