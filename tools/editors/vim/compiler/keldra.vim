" :compiler keldra, then :make assembles the current source and lists KELDRA's
" messages in the quickfix list: "ERROR: [FILE:line] text" and "WARNING: [FILE:line] text"
" at their place, and a message without a place ("ERROR: Unable to open ...", a listed
" block never defined, the list of aliases never used) at the source the run assembled,
" whose name the progress line "Now assembling FILE..." gives.
if exists("current_compiler")
  finish
endif
let current_compiler = "keldra"
if exists(":CompilerSet") != 2
  command -nargs=* CompilerSet setlocal <args>
endif
" %:S quotes the source's name for the shell, blanks and all.
CompilerSet makeprg=keldra\ %:S\ /Q
CompilerSet errorformat=%tRROR:\ [%f:%l]\ %m,%tARNING:\ [%f:%l]\ %m,
      \%-PKELDRA:\ Now\ assembling\ %f...,%-PNow\ assembling\ %f...,
      \%tRROR:\ %m,%tARNING:\ %m,%-G%.%#
