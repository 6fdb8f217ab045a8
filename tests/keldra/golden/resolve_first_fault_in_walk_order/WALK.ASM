; Two undefined labels: the table walk meets the second reference first, and so reports it.
LAYOUT
$1000:
A
ENDL
CODE A
  jmp ok
  jmp m34
  jmp m47
ok: rts
ENDC
