; Action parameter from A0+4, or A0+6 while falling, then the voice choice
; and request, the flag clear and the attribute reload; D0 := -1.
        org     $0109D8
        move.b  #1, 238(a4)             ; 0109D8
        move.w  4(a0), 114(a4)          ; 0109DE rising
        tst.l   88(a4)                  ; 0109E4 obj_height_speed
        bpl.w   $0109FA                 ; 0109E8
        move.w  6(a0), 114(a4)          ; 0109EC falling
        bra.s   $0109FA                 ; 0109F2
        filler  6                       ; 0109F4
        bsr.w   $010B8E                 ; 0109FA voice choice and request
        tst.w   d0                      ; 0109FE
        bclr    #7, 226(a4)             ; 010A00
        jsr     $012C50.l               ; 010A06 attribute index
        jsr     $012CB0.l               ; 010A0C attribute record
        moveq   #-1, d0                 ; 010A12
        rts                             ; 010A14
