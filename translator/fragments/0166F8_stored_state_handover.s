; Two words of the instruction before the animation call (read as code from
; $0166F8 they OR into a byte at A1); after the animation step the state
; $016708: when the input byte is clear and the animation does not hold,
; the frame tail; otherwise the stored state routine is dropped and the
; state ends through the flags clear at $0169EE.
        org     $0166F8
        .word   $0029                   ; 0166F8 ori.b #$72, $4EB9(a1)
        .word   $0072                   ; 0166FA
        jsr     $004D50.l               ; 0166FC animation step
        move.l  #$00016708, (a4)        ; 016702
        tst.b   (a6)                    ; 016708
        bne.w   $016716                 ; 01670A
        tst.b   124(a4)                 ; 01670E obj_anim_hold
        bpl.w   $014AB8                 ; 016712 frame tail
        clr.l   308(a4)                 ; 016716 obj_state_routine
        jsr     $011BDE.l               ; 01671A
        bra.w   $0169EE                 ; 016720 flags clear, back at $0169F4
