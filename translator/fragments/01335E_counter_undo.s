; the subtraction from byte +6 of the record at A1 borrowed: undone
        org     $01335E
        add.b   d0, 6(a1)               ; 01335E
        rts                             ; 013362
