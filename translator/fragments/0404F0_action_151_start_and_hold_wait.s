; action start of variant 151 (entered on the address words of the JMP at $0404EE):
; D1.b ORed with $E2, then the button pick
; and the state words, the animation restarted; the state $04053E animates
; until the animation holds and then queues request $164
        org     $0404F0
        .word   $0001, $ADE2            ; 0404F0 ori.b #$E2,d1: the address words of the JMP to $01ADE2 at $0404EE
        jsr     $01A756.l               ; 0404F4
        move.b  123(a3), 420(a4)        ; 0404FA button pick
        move.b  #2, 440(a4)             ; 040500
        move.w  #$006D, 246(a4)         ; 040506
        move.w  #$0097, 210(a4)         ; 04050C
        move.w  #$0095, $D6(a4)         ; 040512
        move.w  #$0096, 216(a4)         ; 040518
        move.l  #$000B0000, 198(a4)     ; 04051E
        move.w  210(a4), 114(a4)        ; 040526
        move.w  #$FFFF, 120(a4)         ; 04052C
        jsr     $004D50.l               ; 040532 animation step
        move.l  #$0004053E, (a4)        ; 040538
        tst.b   124(a4)                 ; 04053E hold bit
        bpl.w   $03FBE8                 ; 040542 frame tail
        bra.w   $0403DA                 ; 040546 request $164
