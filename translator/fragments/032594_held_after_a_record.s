; held state after the parameter record: facing; each frame in step with the
; other; on release byte +300 toggled and the score transfer
        org     $032594
        move.w  #$18, d0                ; 032594
        jsr     $01A980.l               ; 032598
        jsr     $01166A.l               ; 03259E
        move.w  #$FFFF, 210(a4)         ; 0325A4
        move.l  #$000325B0, (a4)        ; 0325AA
        jsr     $01A99C.l               ; 0325B0
        beq.s   $0325BE                 ; 0325B6
        jmp     $01AE2C.l               ; 0325B8
        jsr     $01AF72.l               ; 0325BE
        beq.w   $0310D6                 ; 0325C4 frame tail
        btst    #6, 212(a4)             ; 0325C8
        beq.w   $0310D6                 ; 0325CE frame tail
        eori.b  #1, 300(a4)             ; 0325D2
        jsr     $0145B2.l               ; 0325D8 score transfer
