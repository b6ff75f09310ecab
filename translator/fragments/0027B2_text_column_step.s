; after a string: the text column moves on by three, then the cell address of
; (column, row) from the text position record at A4
        org     $0027B2
        addq.w  #3, 4(a4)               ; 0027B2 column += 3
        move.w  4(a4), d0               ; 0027B6 column
        move.w  6(a4), d1               ; 0027BA row
