; object from the banked parameter block $21E6A2 (action $40, variant 20),
; palette number 3, then its bar rows
        org     $00D7D2
        move.w  #$0040, d0              ; 00D7D2
        moveq   #20, d1                 ; 00D7D6
        lea     $21E6A2.l, a0           ; 00D7D8
        jsr     $6BD2.w                 ; 00D7DE returns to 00D7E2
        move.b  #3, 48(a4)              ; 00D7E2
        bsr.w   $006D82                 ; 00D7E8 returns to 00D7EC
