; classification of the action parameter into the result byte +302
        org     $0152C8
        cmpi.w  #356, 114(a4)           ; 0152C8
        beq.w   $015300                 ; 0152CE
        cmpi.w  #363, 114(a4)           ; 0152D2
        beq.w   $015300                 ; 0152D8
        moveq   #4, d1                  ; 0152DC
        cmpi.w  #357, 114(a4)           ; 0152DE
        beq.w   $015300                 ; 0152E4
        cmpi.w  #358, 114(a4)           ; 0152E8
        beq.w   $015300                 ; 0152EE
        cmpi.w  #364, 114(a4)           ; 0152F2
        beq.w   $015300                 ; 0152F8
        moveq   #0, d0                  ; 0152FC
        bra.s   $01530A                 ; 0152FE
        add.b   301(a4), d1             ; 015300
        move.b  d1, 302(a4)             ; 015304
        bra.s   $015316                 ; 015308
        cmpi.b  #25, 173(a4)            ; 01530A
        bcs.w   $015316                 ; 015310
        moveq   #1, d0                  ; 015314
        rts                             ; 015316
