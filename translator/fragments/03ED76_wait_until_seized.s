; wait until seized: then the press count cleared, bit 1 of +228 set, and
; either the points (the holder's bit 2 of +226) or the press counting
        org     $03ED76
        tst.b   209(a4)                 ; 03ED76
        bpl.w   $03DD9A                 ; 03ED7A
        clr.w   50(a4)                  ; 03ED7E
        ori.b   #2, 228(a4)             ; 03ED82
        andi.b  #$7F, 209(a4)           ; 03ED88
        move.l  #$0003ED94, (a4)        ; 03ED8E
        movea.l 182(a4), a0             ; 03ED94
        btst    #2, 226(a0)             ; 03ED98
        bne.w   $03EDDA                 ; 03ED9E
        jsr     $0001AC24.l             ; 03EDA2
