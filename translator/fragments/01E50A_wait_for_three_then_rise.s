; Waits until three tasks have started, then after 5 frames moves its row up
; by 6 a frame to 0 and counts itself.
        org     $01E50A
        cmpi.b  #3, $327F(a5)           ; 01E50A
        bne.w   $01B85E                 ; 01E510
        move.w  #6, 84(a4)              ; 01E514
        move.w  #4, 210(a4)             ; 01E51A
        move.l  #$0001E526, (a4)        ; 01E520
        subq.w  #1, 210(a4)             ; 01E526
        bmi.s   $01E52E                 ; 01E52A
        rts                             ; 01E52C
        move.l  #$0001E534, (a4)        ; 01E52E
        move.w  84(a4), d0              ; 01E534
        add.w   d0, 28(a4)              ; 01E538
        tst.w   28(a4)                  ; 01E53C
        bmi.w   $01B85E                 ; 01E540
        clr.w   28(a4)                  ; 01E544
        addq.b  #1, $327F(a5)           ; 01E548
        bsr.w   $01B85E                 ; 01E54C
