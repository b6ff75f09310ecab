; held mask empty: fall with gravity $9000 until landing, then the landing step
        org     $044EA0
        filler  2                       ; 044EA0
        clr.l   88(a4)                  ; 044EA2
        move.l  #$00009000, 92(a4)      ; 044EA6
        move.l  #$00044EB4, (a4)        ; 044EAE
        jsr     $00002F34.l             ; 044EB4
        bne.w   $0448C2                 ; 044EBA
        move.w  196(a4), 216(a4)        ; 044EBE
        jsr     $00010C04.l             ; 044EC4
