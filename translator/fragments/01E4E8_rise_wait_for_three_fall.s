; object rising by word +84 a frame to y = -48, where it counts itself and
; waits (handler $01E50A) for the group count 3
        org     $01E4E8
        move.w  84(a4), d0              ; 01E4E8
        add.w   d0, 28(a4)              ; 01E4EC
        cmpi.w  #$FFD0, 28(a4)          ; 01E4F0
        bgt.w   $01B85E                 ; 01E4F6 draw tail
        addq.b  #1, $327F(a5)           ; 01E4FA group count
        move.w  #$FFD0, 28(a4)          ; 01E4FE
        move.l  #$0001E50A, (a4)        ; 01E504
