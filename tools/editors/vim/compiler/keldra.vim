" :compiler keldra, then :make assembles the current source and lists KELDRA's
" messages ("ERROR: [FILE:line] text", "WARNING: ...") in the quickfix list.
if exists("current_compiler")
  finish
endif
let current_compiler = "keldra"
if exists(":CompilerSet") != 2
  command -nargs=* CompilerSet setlocal <args>
endif
CompilerSet makeprg=keldra\ %:r\ /Q
CompilerSet errorformat=%tRROR:\ [%f:%l]\ %m,%tARNING:\ [%f:%l]\ %m,%-G%.%#
