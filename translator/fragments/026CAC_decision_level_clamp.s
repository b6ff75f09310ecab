; decision level clamped at 15; D0.w := 4 x level
        org     $026CAC
        moveq   #15, d1                 ; 026CAC
        move.b  d1, $5AF6(a5)           ; 026CAE
        move.w  d1, d0                  ; 026CB2
        add.w   d0, d0                  ; 026CB4
        add.w   d0, d0                  ; 026CB6
        rts                             ; 026CB8
