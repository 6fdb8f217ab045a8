" KELDRA libraries are .LIB files; a .ASM file is KELDRA's when its text starts with LAYOUT
" (after comments).
autocmd BufRead,BufNewFile *.lib,*.LIB setfiletype keldra
autocmd BufRead *.asm,*.ASM
      \ if join(getline(1, 30), "\n") =~? '\%(^\|\n\)\s*LAYOUT\>' | set filetype=keldra | endif
