LAYOUT $0801: main
;- this comment
never ends
