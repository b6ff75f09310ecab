; Velocity from the direction nibble at $10FD96 at a speed of 2.0, when bit 1
; of $10FDAC enables it; the screen position moves by the whole pixels.
        org     $009ED4
        filler  2                       ; 009ED4 the fragment starts at 009ED6
        btst    #1, $10FDAC.l           ; 009ED6
        beq.s   done                    ; 009EDE
        move.b  $10FD96.l, d0           ; 009EE0
        andi.w  #$000F, d0              ; 009EE6
        add.w   d0, d0                  ; 009EEA
        lea     $009F18.l, a0           ; 009EEC direction table
        move.w  0(a0,d0.w), d1          ; 009EF2 angle
        bmi.s   done                    ; 009EF6
        move.l  #$00020000, d0          ; 009EF8 2.0
        jsr     $2DB6.w                 ; 009EFE split into two components
        move.l  d4, 80(a4)              ; 009F02
        move.l  d5, 88(a4)              ; 009F06
        swap    d4                      ; 009F0A
        swap    d5                      ; 009F0C
        add.w   d4, 36(a4)              ; 009F0E
        add.w   d5, 38(a4)              ; 009F12
done:
        rts                             ; 009F16
