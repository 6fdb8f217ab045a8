layout $0801: lda
