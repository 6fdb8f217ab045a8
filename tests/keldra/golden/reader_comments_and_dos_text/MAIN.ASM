; reader_comments_and_dos_text: comment forms, DOS line ends, Ctrl-Z and a library
LAYOUT $0801: main lib ENDL
@comments
CODE main ;- a block comment ;- holding a second opener -; INX ;--; DEX
  RTS ; the end
ENDC
 after the end of the file:  never read
