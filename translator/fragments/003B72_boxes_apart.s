; box overlap test: the boxes are apart (D3 := -1)
        org     $003B72
        moveq   #-1, d3                ; 003B72
        rts                            ; 003B74
